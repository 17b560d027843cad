#pragma once

#include <QAbstractSpinBox>

#include <functional>

/// A pair of up and down arrows that steps a number shown somewhere else. The arrow keys work it too.
class Spinner : public QAbstractSpinBox {
public:
    /// `on_step` gets 1 for up and -1 for down.
    Spinner(const QString& description, std::function<void(int)> on_step);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::function<void(int)> on_step;
};
