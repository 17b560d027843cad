#pragma once

#include "core/windows/session.h"

#include <QDialog>

/// The About box. It deletes itself when it is closed.
class About1 : public QDialog {
public:
    About1(const Session& session, QWidget* owner);
};
