#pragma once

#include "core/windows/session.h"
#include "setup/saver_cycle.h"

#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

class QLabel;

/// Covers the screen in black and shows the test's questions one after another, until a key or the pointer ends it.
class StudySaver : public QWidget {
public:
    explicit StudySaver(const Session& session);

    /// Runs every second and drives the cycle.
    void FadeTimer_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* make_card_label(const QString& name);
    QWidget* make_logo_panel();
    const question_record& question() const;

    void show_saver_question();
    void lay_out_card();
    int stack_labels(const SaverFonts& fonts);
    void fade_in_question();
    void show_saver_answers();
    void mark_correct_answers();
    void fade_out_card();
    void fade(const QVariantAnimation::KeyValues& colours, const QList<QLabel*>& labels);
    void scrolllogo_Timer();
    void end_the_saver();

    const EngineState& state;
    SaverCycle cycle;
    QLabel* lblQuestnum;
    QLabel* lblQuestion;
    QList<QLabel*> lblAnswer;
    QWidget* logo_panel;
    int logo_left = 0; ///< In twips: the panel moves by less than a pixel at a time.
    std::optional<QPoint> last_pointer;
    QTimer FadeTimer;
    QTimer scrolllogo;
    QVariantAnimation fading;
    QList<QLabel*> fading_labels;
};
