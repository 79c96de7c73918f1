#pragma once
// The vendor's side of the program downloads: its secret key and the signatures beside them.

#include <QByteArray>
#include <QString>

namespace sandbox {

// The 64-byte Ed25519 secret key written in hex in the file at path; empty when there is none.
QByteArray ReadSigningKey(const QString& path);

// The Ed25519ph signature of version, a line feed and body: what the programs check before they
// take a download as that version.
QByteArray SignRelease(const QByteArray& secretKey, const QString& version, const QByteArray& body);

} // namespace sandbox
