// What JD answers in place of an item page once it blocks a client that asks too often.
#include "item/VerificationPage.h"

#include <QStringView>
#include <algorithm>
#include <iterator>

namespace item {

namespace {

// Texts that only JD's login and verification pages hold. Every item page links to the login
// page on passport.jd.com, and an item's own texts may speak of "登录" or of a "验证码" (the
// anti-counterfeit codes of wine and cosmetics), so none of those tells; the login page's title,
// the address its form posts to and the host of the code picture do.
constexpr QStringView kMarkers[] = {
    u"京东-欢迎登录",                   // the title of passport.jd.com's login page
    u"passport.jd.com/uc/loginService", // where its login form posts
    u"authcode.jd.com/verify/image",    // the picture of the verification code
};

} // namespace

bool IsVerificationPage(const QString& page) {
    return std::any_of(std::begin(kMarkers), std::end(kMarkers),
                       [&page](QStringView marker) { return page.contains(marker); });
}

} // namespace item
