#pragma once
// Turns SIGTERM and SIGINT into an orderly quit of the event loop, so that a program ended
// by the system or from a terminal saves its settings like one ended by the user.
#include <QObject>

class QSocketNotifier;

class TQuitSignals : public QObject {
public:
    explicit TQuitSignals(QObject* parent = nullptr);
    ~TQuitSignals() override;

private:
    QSocketNotifier* m_notifier = nullptr;
};
