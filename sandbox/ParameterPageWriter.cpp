// Writes a vendor parameter page: the page's marker, then pairs of value "#" index "#".
#include "ParameterPageWriter.h"

using namespace Qt::StringLiterals;

namespace sandbox {

ParameterPageWriter::ParameterPageWriter(const QString& marker, int slotCount)
    : m_marker(marker), m_slotCount(slotCount) {}

void ParameterPageWriter::set(int index, const QString& value) {
    Q_ASSERT(!value.contains(u'#'));
    Q_ASSERT(index >= 0 && index < m_slotCount);
    m_values.insert(index, value);
}

QString ParameterPageWriter::text() const {
    // No separators between pairs: the parser would take them into the next value.
    QString page = m_marker + u'#' + QString::number(m_slotCount) + u'#';
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        page += it.value() + u'#' + QString::number(it.key()) + u'#';
    }
    return page;
}

} // namespace sandbox
