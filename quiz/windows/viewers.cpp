/*
 * Shows a diagram or an exhibit from the data folder in a window that can be used again for the
 * next file. Each show_file builds its page and passes it to present together with the outcome of
 * reading the file, and present chooses between the page and a notice.
 */
#include "quiz/windows/viewers.h"

#include "platform/files.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/page_view.h"
#include "quiz/viewer_pages.h"

Viewer::Viewer(const Session& session, const char* title, const char* page_name, QSize least_size, QWidget* owner)
    : QDialog(owner, Qt::Window), session(session), page(named<PageView>(page_name))
{
    setObjectName(title);
    setWindowTitle(title);
    QPushButton* close_button = make_button("Command1", "&Close", [this] { hide(); });
    setLayout(column({page, row({Stretch{}, close_button, Stretch{}})}));
    close_button->setDefault(true);
    setMinimumSize(least_size);
    resize(least_size);
    center_form(*this);
}

void Viewer::present(const QString& html, const MaybeFailure& failure)
{
    session.log(failure, {"show_file", "viewers"});
    page->show_page(failure ? unreadable_page(*failure) : html);
    show();
    // show alone does nothing for a window that is already open behind another, so it is also
    // raised and activated.
    raise();
    activateWindow();
}

Diagram::Diagram(const Session& session, QWidget* owner)
    : Viewer(session, "Diagram", "Image1", twips(11040, 7455), owner)
{
}

void Diagram::show_file(const QString& name)
{
    const Paths& paths = session.state.paths;
    // The page is made from the name, so the bytes read here are dropped and only the failure is
    // used.
    present(diagram_page(paths, name), read_file(paths.data_dir + name).failure);
}

Exhibit::Exhibit(const Session& session, QWidget* owner)
    : Viewer(session, "Exhibit", "text1", twips(10125, 5955), owner)
{
}

void Exhibit::show_file(const QString& name)
{
    const FileContents file = read_file(session.state.paths.data_dir + name);
    present(exhibit_page(file.bytes), file.failure);
}
