#pragma once

#include "platform/failure.h"

#include <array>
#include <functional>
#include <vector>

constexpr int max_items = 4;
constexpr int max_targets = 5;
constexpr int not_graded = 999;

/// An item or a target: a text, or a picture of the program folder.
struct DndEntry {
    QString text;
    QString picture; ///< The file's path; empty for a text.
};

struct item_record {
    std::vector<DndEntry> items;
    std::vector<DndEntry> targets;
    std::array<int, max_items> expected_targets{}; ///< By item: its target counted from 0, or `not_graded`.
    std::optional<QString> picture_name; ///< The window's background, as the file names it.
    QString background; ///< Its path; empty when there is none.
};

struct LoadedQuestion {
    item_record question;
    MaybeFailure failure;
};

/// Why a picture file cannot be shown; empty when it can.
using PictureCheck = std::function<QString(const QString& path)>;

/// Reads "<key>.ini" of `folder`. A question that could not be solved as it stands is a failure, and so is one with an
/// item or a target picture that `cannot_show` finds fault with; a background picture with a fault is left out.
LoadedQuestion load_question(const QString& folder, const QString& key, const PictureCheck& cannot_show);

/// By item: the target that it lies on.
using Placements = std::array<std::optional<int>, max_items>;

bool is_solved(const item_record& question, const Placements& placements);
