#pragma once
// One line per answered request, so tests and benchmarks can count and compare requests.

#include <QFile>

namespace sandbox {

class RequestLog {
public:
    // An empty path logs nothing.
    explicit RequestLog(const QString& path);

    bool isOpen() const { return m_file.isOpen(); }
    void record(const QByteArray& method, const QString& address, int status, qint64 bodyBytes);

private:
    QFile m_file;
};

} // namespace sandbox
