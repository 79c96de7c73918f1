#pragma once
// The page JD answers in place of an item page once it takes a client for a robot: its login
// page, which asks for a verification code besides the name and password.

#include <QString>

namespace sandbox::jd {

// returnAddress is the page that was asked for; the login leads back to it.
QString VerificationPage(const QString& returnAddress);

} // namespace sandbox::jd
