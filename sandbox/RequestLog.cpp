// One line per answered request, so tests and benchmarks can count and compare requests.
#include "RequestLog.h"

namespace sandbox {

RequestLog::RequestLog(const QString& path) {
    if (!path.isEmpty()) {
        m_file.setFileName(path);
        m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
}

void RequestLog::record(const QByteArray& method, const QString& address, int status,
                        qint64 bodyBytes) {
    if (!m_file.isOpen()) {
        return;
    }
    const QByteArray line = method + '\t' + address.toUtf8() + '\t' + QByteArray::number(status) +
                            '\t' + QByteArray::number(bodyBytes) + '\n';
    m_file.write(line);
    // Readers follow the log while the sandbox runs.
    m_file.flush();
}

} // namespace sandbox
