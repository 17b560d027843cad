#pragma once

#include "quiz/grading.h"

#include <QWidget>

class QLabel;
class ShareBar;

/// The live score beside the question page: a count, a percentage, and a gauge whose red part is the wrong share.
class ScorePanel : public QWidget {
public:
    explicit ScorePanel(bool live_score);
    void show_score(const Score& counted);

private:
    QLabel* score;
    QLabel* Percent_Right;
    ShareBar* gauge;
};
