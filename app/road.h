#pragma once

#include "core/windows/session.h"
#include "setup/quiz_end.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

/// Decides which window follows which. One is on screen at a time; closing it ends the program.
class Road : public QObject {
public:
    explicit Road(const Session& session);
    ~Road() override;

    /// Runs the start-up and shows the start screen or the study saver. False if the command line names no test.
    bool start();

    QWidget* current_window() const { return current; }

private:
    void show_set_up();
    void show_flash_cards();
    void show_quiz();
    void end_quiz(QuizEnd end);
    void start_retake(const std::vector<int>& wrong_list);

    template <class Window, class... Extra>
    Window* go_to(Extra&&... extra);

    const Session& session;
    QPointer<QWidget> current;
    /// Hidden, but kept until the next change: a handler of it may still be waiting for a message box.
    QPointer<QWidget> previous;
};
