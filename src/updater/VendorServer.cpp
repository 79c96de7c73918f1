// Where Parvel finds the vendor's files.
#include "updater/VendorServer.h"

using namespace Qt::StringLiterals;

namespace updater {

QString VendorAddress(const QString& name) {
    return u"http://"_s + QString::fromUtf16(VendorHost) + u"/soft/torvane/"_s + name;
}

} // namespace updater
