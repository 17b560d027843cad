/*
 * Fills the box from the loaded test's header and the edition's logo. Its buttons work through the
 * session, which is held by reference and must outlive the box.
 */
#include "core/windows/About1.h"

#include "core/start_up.h"
#include "platform/windows/controls.h"

About1::About1(const Session& session, QWidget* owner) : QDialog(owner)
{
    const TestHeader& header = session.state.header;
    const QString& app_path = session.state.paths.app_path;
    setObjectName("About1");
    setWindowTitle("About Kavlo Practice Tests");
    // Because closing deletes the box, it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    set_colours(this, Qt::white, kavlo_navy);

    QLabel* title = make_label("test_title", header.test_title);
    set_font(title, 13, Weight::bold);
    QLabel* details = make_label("details", "Version: " + header.release + "\nPart number: " + header.part_number +
                                                "\nE-mail: " + header.contact_address);
    // The lambda keeps its own copy of the path, since the local reference ends with the
    // constructor.
    QPushButton* terms = make_button("cmd_terms", "&Terms of Use",
                                     [this, &session, app_path] { session.open_file(this, app_path + "EULA.txt"); });
    QPushButton* ok = make_button("cmd_ok", "OK", [this] { accept(); });

    QBoxLayout* page = column(
        {make_picture("logo", logo_file(session.state), {260, 90}), title, details, row({terms, Stretch{}, ok})});
    page->setContentsMargins(24, 18, 24, 18);
    page->setSpacing(14);
    // The box takes its size from its contents and the user cannot resize it.
    page->setSizeConstraint(QLayout::SetFixedSize);
    // This makes the box the parent of the widgets in the layout, so they are deleted with it.
    setLayout(page);
    ok->setDefault(true);
    ok->setFocus();
}
