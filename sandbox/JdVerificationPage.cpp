// The page JD answers in place of an item page once it takes a client for a robot.
#include "JdVerificationPage.h"

#include <QCryptographicHash>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace sandbox::jd {

// Builds the whole page as one string from the return address alone, used in two ways:
// percent-encoded into the form's action, and as the hex MD5 digest that fills the hidden uuid
// field and both the acid and uid parameters of the code picture. The same address therefore
// always gives the same page, byte for byte, and the picture address matches the form's key.
QString VerificationPage(const QString& returnAddress) {
    const QString returnUrl = QString::fromLatin1(QUrl::toPercentEncoding(returnAddress));
    // passport.jd.com ties the code picture to the form by a key of its own.
    const QString uuid = QString::fromLatin1(
        QCryptographicHash::hash(returnAddress.toUtf8(), QCryptographicHash::Md5).toHex());
    // The meta tag declares gb2312 while the string itself is Unicode, so the bytes sent must be
    // encoded to match, as GbkHtml does. The "&" between the picture's parameters is written
    // "&amp;" because the page is XHTML.
    return u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
           u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
           u"<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
           u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />\n"
           u"<title>京东-欢迎登录</title>\n"
           u"<link type=\"text/css\" rel=\"stylesheet\" "
           u"href=\"http://misc.360buyimg.com/lib/skin/2013/base.css\" />\n"
           u"</head>\n<body>\n"
           u"<div class=\"w\"><div id=\"logo\"><a href=\"http://www.jd.com/\">"
           u"<img src=\"http://misc.360buyimg.com/lib/img/e/logo-201305.png\" alt=\"京东\" "
           u"width=\"170\" height=\"60\" /></a><b></b></div></div>\n"
           u"<div class=\"w\" id=\"entry\">\n<div class=\"mt\"><h2>用户登录</h2>"
           u"<b></b></div>\n<div class=\"mc\" id=\"bgDiv\">\n<div class=\"form\">\n"
           u"<div class=\"msg-wrap\"><div class=\"msg-error\"><b></b>"
           u"您的操作过于频繁，请输入验证码后继续。</div></div>\n"
           u"<form id=\"formlogin\" method=\"post\" "
           u"action=\"https://passport.jd.com/uc/loginService?ReturnUrl="_s +
           returnUrl +
           u"\">\n"
           u"<input type=\"hidden\" id=\"uuid\" name=\"uuid\" value=\""_s +
           uuid +
           u"\" />\n"
           u"<div class=\"item item-fore1\"><label for=\"loginname\">邮箱/用户名/已验证手机"
           u"</label><input type=\"text\" id=\"loginname\" name=\"loginname\" class=\"text\" "
           u"tabindex=\"1\" autocomplete=\"off\" /></div>\n"
           u"<div class=\"item item-fore2\"><label for=\"nloginpwd\">密码</label>"
           u"<input type=\"password\" id=\"nloginpwd\" name=\"nloginpwd\" class=\"text\" "
           u"tabindex=\"2\" autocomplete=\"off\" /></div>\n"
           u"<div class=\"item item-fore3\" id=\"o-authcode\"><label for=\"authcode\">验证码"
           u"</label><input type=\"text\" id=\"authcode\" name=\"authcode\" class=\"text text-1\" "
           u"tabindex=\"3\" /><label class=\"img\"><img id=\"JD_Verification1\" "
           u"src=\"https://authcode.jd.com/verify/image?a=1&amp;acid="_s +
           uuid + u"&amp;uid="_s + uuid +
           u"\" alt=\"\" style=\"cursor:pointer;width:100px;height:26px;\" /></label>"
           u"<label class=\"ftx23\">看不清？<a href=\"javascript:void(0)\">换一张</a></label>"
           u"</div>\n"
           u"<div class=\"item item-fore5\"><input type=\"submit\" class=\"btn-img btn-entry\" "
           u"id=\"loginsubmit\" value=\"登 录\" tabindex=\"8\" /></div>\n"
           u"</form>\n</div>\n</div>\n</div>\n"
           u"<div class=\"w\"><div id=\"footer-2013\"><div class=\"copyright\">"
           u"Copyright&copy;2004-2014&nbsp;&nbsp;京东JD.com&nbsp;版权所有</div></div></div>\n"
           u"</body>\n</html>\n"_s;
}

} // namespace sandbox::jd
