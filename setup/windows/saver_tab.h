#pragma once

#include "core/windows/session.h"
#include "setup/saver_cycle.h"

#include <QWidget>

/// The set-up window's study-saver tab.
class SaverTab : public QWidget {
public:
    explicit SaverTab(const Session& session);

private:
    QWidget* make_settings_frame();
    void cmdSet_Click();

    const Session& session;
    SaverSettings shown; ///< Follows the controls.
};
