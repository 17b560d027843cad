/*
 * Wraps a picture, a text or a failure message in minimal HTML for the viewers.
 */
#include "quiz/viewer_pages.h"

#include "quiz/page_parts.h"

QString diagram_page(const Paths& paths, const QString& name)
{
    return "<center><img src=\"" + in_data_dir(paths, name) + "\"></center>";
}

QString exhibit_page(const QByteArray& text)
{
    // Escaping makes angle brackets in the file show as characters, and the preformatted block
    // keeps its line breaks and columns.
    return "<pre style=\"font-family:'Courier New',monospace; font-size:10pt\">" +
           QString::fromUtf8(text).toHtmlEscaped() + "</pre>";
}

QString unreadable_page(const Failure& failure)
{
    return "<b>This file could not be read.</b><br>" + failure.description.toHtmlEscaped();
}
