#pragma once

#include "core/windows/session.h"

#include <QDialog>

class PageView;

/// A window beside the test window that shows one file of the data folder. It is no dialog to the window
/// manager, so the test window can come in front of it. Closing it only hides it.
class Viewer : public QDialog {
protected:
    Viewer(const Session& session, const char* title, const char* page_name, QSize least_size, QWidget* owner);

    /// Comes forward with `html`, or with a notice if the file could not be read.
    void present(const QString& html, const MaybeFailure& failure);

    const Session& session;

private:
    PageView* page;
};

class Diagram : public Viewer {
public:
    Diagram(const Session& session, QWidget* owner);
    void show_file(const QString& name);
};

class Exhibit : public Viewer {
public:
    Exhibit(const Session& session, QWidget* owner);
    void show_file(const QString& name);
};
