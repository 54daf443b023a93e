#pragma once

#include "shared/datum.h"
#include "shared/platform.h"

#include <QLabel>
#include <QWidget>
#include <memory>

namespace gasline {

// The start-up splash: only the title floats on the desktop for 100 ticks of 30 ms,
// then the splash hides and reports its end. It is created transparent; its own start-up
// notification keys the black background away instead.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(TimerFactory& timers);
    ~SplashWindow() override;

    // Shows the splash (still fully transparent before startUp()).
    void showSplash(const TData& datum);
    // The form's start-up notification: the background is keyed away and the form shown.
    void startUp();

signals:
    // The splash has ended.
    void ended(const gasline::TData& datum);

private:
    void onTick();
    void end();

    QLabel* title_;
    std::unique_ptr<Timer> timer_;
    int ticks_ = 0;
};

} // namespace gasline
