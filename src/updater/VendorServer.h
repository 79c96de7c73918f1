// Where Parvel finds the vendor's files.
#pragma once

#include <QString>

namespace updater {

/// The vendor server's primary host.
inline constexpr char16_t VendorHost[] = u"soft.quillory.com";

/// "http://" + the primary host + "/soft/torvane/" + name.
QString VendorAddress(const QString& name);

} // namespace updater
