#include "frame/windows/CommandServer.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

namespace {
// A command is a command line; anything longer is not one of ours.
constexpr qint64 MaxCommandBytes = 64 * 1024;
// How often a start looks again at a busy instance or a held lock.
constexpr unsigned long RetryMs = 20;

// Sends the command text on a connected socket and closes it.
bool Deliver(QLocalSocket &socket, const QString &command, int waitMs)
{
    socket.write(command.toUtf8());
    bool sent = socket.waitForBytesWritten(waitMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        sent = socket.waitForDisconnected(waitMs) && sent;
    return sent;
}
} // namespace

CommandServer::CommandServer(QObject *parent)
    : QObject(parent), server(new QLocalServer(this))
{
    // Only this user's own second starts may hand over a file to open.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            auto readAvailable = [socket, received] {
                received->append(socket->readAll());
                if (received->size() > MaxCommandBytes)
                    socket->abort();
            };
            connect(socket, &QLocalSocket::readyRead, this, readAvailable);
            connect(socket, &QLocalSocket::disconnected, this,
                    [this, socket, received, readAvailable] {
                        readAvailable();
                        socket->deleteLater();
                        if (!received->isEmpty() && received->size() <= MaxCommandBytes)
                            Q_EMIT CommandReceived(QString::fromUtf8(*received));
                    });
        }
    });
}

bool CommandServer::Listen(const QString &name)
{
    if (server->isListening())
        server->close();
    if (name.isEmpty())
        return false;
    // A name nobody listens on (a crashed instance left it) is taken over; a live instance,
    // busy or not, keeps it.
    QLocalSocket probe;
    if (ConnectToInstance(probe, name) != InstanceState::Gone)
        return false;
    QLocalServer::removeServer(name);
    return server->listen(name);
}

QString CommandServer::Name() const
{
    return server->serverName();
}

InstanceState ConnectToInstance(QLocalSocket &socket, const QString &name, QDeadlineTimer deadline)
{
    for (;;) {
        // A local socket connects at once, or fails at once when nobody listens; when the
        // instance's queue of connections it has not taken yet is full it stays connecting.
        socket.connectToServer(name);
        if (socket.state() == QLocalSocket::ConnectedState)
            return InstanceState::Running;
        if (socket.state() == QLocalSocket::UnconnectedState)
            return InstanceState::Gone;
        socket.abort();
        if (deadline.hasExpired())
            return InstanceState::Busy;
        QThread::msleep(RetryMs);
    }
}

bool SendCommand(const QString &name, const QString &command, int waitMs)
{
    QLocalSocket socket;
    if (ConnectToInstance(socket, name, QDeadlineTimer(waitMs)) != InstanceState::Running)
        return false;
    return Deliver(socket, command, waitMs);
}

bool IsInstanceRunning(const QString &name)
{
    QLocalSocket socket;
    const InstanceState state = ConnectToInstance(socket, name);
    socket.abort();
    return state != InstanceState::Gone;
}

SingleInstance::SingleInstance(const QString &serverName) : name(serverName) {}

SingleInstance::~SingleInstance() = default;

void SingleInstance::Lock(QDeadlineTimer deadline)
{
    lockFile = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
    // Tried often: the start that holds it is about to hand over or to listen.
    while (!lockFile->tryLock(0)) {
        if (lockFile->error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            lockFile.reset(); // go on without it, as a start alone would
            return;
        }
        QThread::msleep(RetryMs);
    }
}

void SingleInstance::Release()
{
    lockFile.reset();
}

bool SingleInstance::HandOver(const QString &command, int waitMs)
{
    if (name.isEmpty())
        return false;
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        Lock(deadline);
        QLocalSocket socket;
        InstanceState state = ConnectToInstance(socket, name);
        if (state == InstanceState::Gone)
            return false; // this start is the instance; the lock stays until it listens
        Release();
        // A busy instance gets the command when it takes connections again.
        if (state == InstanceState::Busy)
            state = ConnectToInstance(socket, name, deadline);
        if (state == InstanceState::Running) {
            Deliver(socket, command, waitMs);
            return true;
        }
        if (state == InstanceState::Busy)
            return true;
        // It went while this start waited: look again under the lock.
    }
}
