/*
 * Shows the running score as a narrow column and refreshes it on demand. The readings start at 0/0
 * and 0%, and show_score rewrites count, percentage and gauge from the same Score, so the three
 * agree.
 */
#include "quiz/windows/score_panel.h"

#include "platform/windows/controls.h"
#include "platform/windows/share_bar.h"

ScorePanel::ScorePanel(bool live_score)
    : score(make_label("score", "0/0", Qt::AlignCenter)),
      Percent_Right(make_label("Percent_Right", "0%", Qt::AlignCenter)),
      gauge(named<ShareBar>("Gauge1", Qt::Vertical, Qt::red, Qt::darkBlue))
{
    setObjectName("Frame1");
    set_colours(this, Qt::white, Qt::black);
    QLabel* heading = make_label("Label2", "SCORE:", Qt::AlignCenter);
    set_font(heading, 9, Weight::bold);
    gauge->setFixedSize(twips(495, 2175));
    gauge->share_part()->setObjectName("the_gauge");

    setLayout(column({heading, score, Percent_Right, row({gauge}), Stretch{}}));
    layout()->setContentsMargins(4, 12, 4, 4);
    // Wide enough for the longest score, so that the page beside it never shifts.
    setFixedWidth(std::max(twips(735), fontMetrics().horizontalAdvance(" 888/ 888") + 8));
    // This must follow setLayout, which makes the parts children of the panel. Hiding them and not
    // the panel keeps the fixed width reserved.
    for (QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->setVisible(live_score);
}

void ScorePanel::show_score(const Score& counted)
{
    score->setText(score_text(counted));
    Percent_Right->setText(percent_right_text(counted));
    gauge->set_share(wrong_share(counted));
}
