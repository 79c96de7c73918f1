#pragma once
// Writes a vendor parameter page: the page's marker, then pairs of value "#" index "#".

#include <QMap>
#include <QString>

namespace sandbox {

class ParameterPageWriter {
public:
    // The marker leads the page as a value whose index lies outside the reader's slots, so it is
    // found by the marker test and stored nowhere.
    ParameterPageWriter(const QString& marker, int slotCount);

    // Values cannot hold "#"; one that does is a fault of the page's author.
    void set(int index, const QString& value);
    QString text() const;

private:
    QString m_marker;
    int m_slotCount;
    QMap<int, QString> m_values;
};

} // namespace sandbox
