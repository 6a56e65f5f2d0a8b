#pragma once
// Turns SIGTERM and SIGINT into an orderly quit of the event loop, so that a program ended
// by the system or from a terminal saves its settings like one ended by the user.
#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>

class QSocketNotifier;
class QWidget;

class TQuitSignals : public QObject {
public:
    explicit TQuitSignals(QObject* parent = nullptr);
    ~TQuitSignals() override;

private:
    QSocketNotifier* m_notifier = nullptr;
};

// Notices when the X server destroys the main window behind the program's back (a forced
// close by another client) and then runs onGone, which quits in order: without a window the
// program would linger unseen, and every later start would only signal it.
class TWindowGoneFilter : public QAbstractNativeEventFilter {
public:
    TWindowGoneFilter(QWidget* window, std::function<void()> onGone)
        : m_window(window), m_onGone(std::move(onGone)) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget* m_window;
    std::function<void()> m_onGone;
};
