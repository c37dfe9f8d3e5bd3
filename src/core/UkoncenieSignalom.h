#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the program the normal way: the handler only writes a byte
// into a pipe; the event loop reads it and quits, and the program's own shutdown then closes
// the connection and stops the private server when this was the last copy. One object at a time.
class UkoncenieSignalom : public QObject
{
    Q_OBJECT

public:
    explicit UkoncenieSignalom(QObject *rodic = nullptr);
    ~UkoncenieSignalom() override;

    // A signal came, perhaps before the event loop ran: the program ends instead of starting it.
    bool prijaty() const { return m_prijaty; }

signals:
    // Just before the quit: nothing may ask the user anything any more.
    void ukoncenieZiadane();

private:
    void citaj();

    QSocketNotifier *m_notifier = nullptr;
    bool m_prijaty = false;
};
