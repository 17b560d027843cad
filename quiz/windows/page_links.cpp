/*
 * Connects a page's two click signals to the session, which opens exhibit files and web addresses.
 */
#include "quiz/windows/page_links.h"

#include "quiz/page_parts.h"

void wire_page_links(PageView* page, const Session& session, const std::function<int()>& row)
{
    // row is called at the click, not here, so one wiring serves each later question. The session
    // is held by reference and must outlive the page.
    QObject::connect(page, &PageView::element_clicked, page, [page, &session, row](const QString& id) {
        const EngineState& state = session.state;
        for (int slot = 0; slot < max_attachments; ++slot) {
            if (id == exhibit_id(slot))
                session.open_file(page, state.paths.data_dir + state.question_table[row()].exhibits[slot]);
        }
    });
    QObject::connect(page, &PageView::address_clicked, page,
                     [page, &session](const QUrl& address) { session.shell_open(page, address); });
}
