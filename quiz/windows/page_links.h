#pragma once

#include "core/windows/session.h"
#include "platform/windows/page_view.h"

/// Makes a page's links work: an exhibit's opens that file of the question that `row` gives, and any other goes to the
/// shell.
void wire_page_links(PageView* page, const Session& session, const std::function<int()>& row);
