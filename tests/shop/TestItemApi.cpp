// The item API: request address and sign, reading fields and the food-safety block.
#include "shop/ItemApi.h"
#include "shop/RequestSigning.h"
#include "support/FixtureServerCase.h"
#include "support/GatewayFixture.h"
#include "web/Network.h"

#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Field list for most requests here. ItemFieldsFromAnswer reads these three names, and the commas
// between them test how the fields parameter is percent-encoded.
const QString propsFields = u"props,input_pids,input_str"_s;

// Gateway slots start from the vendor defaults. Slot 0 becomes the test gateway address, and slots
// 3, 4 and 5 hold the values that reappear in requests as sign_method, v and format. All other
// slots keep their defaults.
QStringList GatewaySlots() {
    QStringList slots = vendor::DefaultParameterSlots();
    slots[0] = u"http://gw.api.test/router/rest"_s;
    slots[3] = u"md5"_s;
    slots[4] = u"2.0"_s;
    slots[5] = u"xml"_s;
    return slots;
}

// Wraps the given elements in the item_get_response, item and food_security nesting, so a test
// states only the elements it cares about.
QString FoodAnswer(const QString& inner) {
    return u"<item_get_response><item><food_security>"_s + inner +
           u"</food_security></item></item_get_response>"_s;
}

// The food-safety text with every value at its default but those given.
QString FoodText(const QList<std::pair<QString, QString>>& values) {
    // Emits the fourteen names in this fixed order as name:value, joined by ';' with no trailing
    // separator, for example "contact:c;design_code:;..." ending in "supplier:".
    QStringList pairs;
    for (const QString& name :
         {u"contact"_s, u"design_code"_s, u"factory"_s, u"factory_site"_s, u"food_additive"_s,
          u"mix"_s, u"period"_s, u"plan_storage"_s, u"prd_license_no"_s, u"product_date_end"_s,
          u"product_date_start"_s, u"stock_date_end"_s, u"stock_date_start"_s, u"supplier"_s}) {
        // Only food_additive, plan_storage and prd_license_no default to 无; every other name
        // defaults to empty. So FoodText({}) is the text for an answer in which no element was
        // found.
        QString value =
            (name == u"food_additive"_s || name == u"plan_storage"_s || name == u"prd_license_no"_s)
                ? u"无"_s
                : QString();
        // A name given twice takes the last value. A given name outside the fourteen matches
        // nothing and is dropped.
        for (const auto& [given, text] : values) {
            if (given == name) {
                value = text;
            }
        }
        pairs.append(name + u':' + value);
    }
    return pairs.join(u';');
}

} // namespace

// Every slot talks to the fixture server reached through server(). Requests that no test has
// served get a 404 with an empty body, which the error-answer test relies on.
class TestItemApi : public testing::FixtureServerCase {
    Q_OBJECT

public:
    TestItemApi() : FixtureServerCase({300ms, 600ms}) {}

private:
    // Vendor parameters that carry only the gateway slots. StampedRequestAddress combines them
    // with the credentials, item id and fields.
    static vendor::VendorParameters Vendor() {
        vendor::VendorParameters vendor;
        vendor.slots = GatewaySlots();
        return vendor;
    }

    // Reads the fields of item 1 with default credentials. No test installs an answer for item 1,
    // so the result shows what an unanswered or failed request gives.
    static QString FieldsOfItem1() {
        return shop::GetItemFieldsAt(shop::StampedRequestAddress({}, Vendor(), u"1"_s, propsFields),
                                     propsFields);
    }

    // Filters the server's log down to gateway calls, so counts below measure API requests only
    // and ignore any other address fetched.
    QStringList gatewayRequests() const {
        return server().requestedAddresses().filter(u"http://gw.api.test/router/rest?"_s);
    }

private Q_SLOTS:

    // The answer holds props and input_str but no input_pids. This checks the returned fields as
    // well as the exact request that reached the server.
    void getItemFields_sendsOneSignedEncodedRequest() {
        const shop::ApiCredentials credentials;
        testing::ServeGatewayAnswer(
            server(), credentials, GatewaySlots(), u"100200"_s, propsFields,
            u"<?xml version=\"1.0\" encoding=\"utf-8\"?><item_get_response><item>"
            u"<props> 20000:3275069;1627207:28326 </props><input_str>春装</input_str>"
            u"</item></item_get_response>"_s.toUtf8());

        // The props value " 20000:3275069;1627207:28326 " comes back trimmed. The missing
        // input_pids leaves an empty middle slot, hence the two tabs before 春装.
        QCOMPARE(shop::GetItemFieldsAt(
                     shop::StampedRequestAddress(credentials, Vendor(), u"100200"_s, propsFields),
                     propsFields),
                 u"20000:3275069;1627207:28326\t\t春装"_s);

        // Exactly one gateway request, so the call neither retries nor sends a second request.
        const QStringList requests = gatewayRequests();
        QCOMPARE(requests.size(), 1);
        // The server's log shows the blank decoded; commas and colons stay escaped as sent.
        QVERIFY(requests.first().contains(u"fields=props%2Cinput_pids%2Cinput_str&"_s));
        QVERIFY(requests.first().contains(u"%3A"_s));
        // The same string that the wire-form test keeps out of the address must be absent from
        // what the server received.
        QVERIFY(!requests.first().contains(u"ijdcm"_s));

        // Rebuilds the parameters the server actually decoded, leaving out sign. Signing them
        // again checks that the sign covers exactly what arrived.
        const QUrlQuery received{QUrl(requests.first())};
        QList<shop::RequestParameter> parameters;
        for (const auto& [name, value] : received.queryItems(QUrl::FullyDecoded)) {
            if (name != u"sign"_s) {
                parameters.append({name, value});
            }
        }
        // 8 parameters: app_key, fields, format, method, num_iid, sign_method, timestamp and v.
        QCOMPARE(parameters.size(), 8);
        QCOMPARE(received.queryItemValue(u"num_iid"_s), u"100200"_s);
        QCOMPARE(received.queryItemValue(u"method"_s), u"taobao.item.get"_s);
        QCOMPARE(received.queryItemValue(u"fields"_s, QUrl::FullyDecoded), propsFields);
        // 19 characters is the length of a stamp shaped like "2015-03-01 00:05:00".
        QCOMPARE(received.queryItemValue(u"timestamp"_s, QUrl::FullyDecoded).size(), 19);
        QCOMPARE(received.queryItemValue(u"sign"_s),
                 shop::SignRequest(credentials.appSecret, parameters));
    }

    // The answer fills only contact and mix. The expected text is therefore the defaults with
    // those two values replaced.
    void getItemFoodSecurity_readsTheAnswer() {
        const shop::ApiCredentials credentials;
        testing::ServeGatewayAnswer(server(), credentials, GatewaySlots(), u"100200"_s,
                                    u"food_security"_s,
                                    FoodAnswer(u"<contact>电话</contact><mix>米</mix>"_s).toUtf8());
        QCOMPARE(shop::GetItemFoodSecurityAt(shop::StampedRequestAddress(
                     credentials, Vendor(), u"100200"_s, u"food_security"_s)),
                 FoodText({{u"contact"_s, u"电话"_s}, {u"mix"_s, u"米"_s}}));
        // Food security also costs a single gateway request.
        QCOMPARE(gatewayRequests().size(), 1);
    }

    void errorAnswer_givesNoValues() {
        // No fixture: a 404 with an empty body, as from a gateway that refuses the request.
        QCOMPARE(FieldsOfItem1(), QString(45, u'\t'));
        // The empty 404 body reads like a blank answer, so food security is the empty string. That
        // differs from FoodText({}), which a non-blank answer without the elements gives.
        QCOMPARE(shop::GetItemFoodSecurityAt(
                     shop::StampedRequestAddress({}, Vendor(), u"1"_s, u"food_security"_s)),
                 QString());
        // Two calls made, two gateway requests, one each.
        QCOMPARE(gatewayRequests().size(), 2);
    }

    // Binding a port and closing it leaves nothing listening there. Using it as proxy makes both
    // requests fail to connect, and the results must equal those of the error answer.
    void failedRequest_givesNoValues() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        web::UseProxy(QUrl(u"http://127.0.0.1:%1"_s.arg(port)));
        const QString fields = FieldsOfItem1();
        const QString food = shop::GetItemFoodSecurityAt(
            shop::StampedRequestAddress({}, Vendor(), u"1"_s, u"food_security"_s));
        // The fixture proxy is restored before any comparison. A failing QCOMPARE returns early
        // and would otherwise leave later slots on the dead proxy.
        web::UseProxy(QUrl(server().proxyAddress()));
        QCOMPARE(fields, QString(45, u'\t'));
        QCOMPARE(food, QString());
    }

    // With a fixed timestamp the address is fully predictable, so both the parameter order and the
    // encoding can be checked exactly.
    void requestAddress_orderSignAndWireForm() {
        const shop::ApiCredentials credentials;
        const QString timestamp = u"2015-03-01 00:05:00"_s;
        const QString address = shop::ApiRequestAddress(credentials, GatewaySlots(), u"12345"_s,
                                                        propsFields, timestamp);

        QVERIFY(address.startsWith(u"http://gw.api.test/router/rest?"_s));
        // Names are taken from the raw query, before any decoding.
        const QString query = address.section(u'?', 1);
        QStringList names;
        for (const QString& pair : query.split(u'&')) {
            names.append(pair.section(u'=', 0, 0));
        }
        QCOMPARE(names,
                 (QStringList{u"app_key"_s, u"fields"_s, u"format"_s, u"method"_s, u"num_iid"_s,
                              u"sign_method"_s, u"timestamp"_s, u"v"_s, u"sign"_s}));
        // Blank, colon, comma and the key's "=" travel percent-encoded; nothing raw is left.
        QVERIFY(query.contains(u"&timestamp=2015-03-01%2000%3A05%3A00&"_s));
        QVERIFY(query.contains(u"&fields=props%2Cinput_pids%2Cinput_str&"_s));
        QVERIFY(query.contains(u"app_key=0%3DTBUqj&"_s));
        // Neither a raw blank nor a raw comma may remain anywhere in the query.
        QVERIFY(!query.contains(u' ') && !query.contains(u','));
        // The secret goes into the sign only.
        QVERIFY(!address.contains(u"ijdcm"_s));

        // Built from the fully encoded query; reading each item with FullyDecoded then recovers
        // the original values.
        const QUrlQuery decoded(QUrl(address).query(QUrl::FullyEncoded));
        // The sign is computed over the unencoded values: the timestamp with its blank and colons,
        // the fields with their commas, and the key with its '='.
        const QString expectedSign =
            shop::SignRequest(credentials.appSecret, {{u"v"_s, u"2.0"_s},
                                                      {u"timestamp"_s, timestamp},
                                                      {u"sign_method"_s, u"md5"_s},
                                                      {u"num_iid"_s, u"12345"_s},
                                                      {u"method"_s, u"taobao.item.get"_s},
                                                      {u"format"_s, u"xml"_s},
                                                      {u"fields"_s, propsFields},
                                                      {u"app_key"_s, u"0=TBUqj"_s}});
        QCOMPARE(decoded.queryItemValue(u"sign"_s), expectedSign);
        QCOMPARE(decoded.queryItemValue(u"timestamp"_s, QUrl::FullyDecoded), timestamp);
        QCOMPARE(decoded.queryItemValue(u"fields"_s, QUrl::FullyDecoded), propsFields);
        QCOMPARE(decoded.queryItemValue(u"app_key"_s, QUrl::FullyDecoded), u"0=TBUqj"_s);
    }

    // The second pair keeps the same app key and changes only the secret. The query before
    // "&sign=" must therefore be identical, and only the sign may differ.
    void requestAddress_signFollowsTheKeyPair() {
        const QString timestamp = u"2015-03-01 00:05:00"_s;
        const QString shipped =
            shop::ApiRequestAddress({}, GatewaySlots(), u"1"_s, propsFields, timestamp);
        const QString other = shop::ApiRequestAddress({u"0=TBUqj"_s, u"another"_s}, GatewaySlots(),
                                                      u"1"_s, propsFields, timestamp);
        QVERIFY(shipped.section(u"&sign="_s, 1) != other.section(u"&sign="_s, 1));
        QCOMPARE(shipped.section(u"&sign="_s, 0, 0), other.section(u"&sign="_s, 0, 0));
    }

    // A '+' in a value is sent as %20, a blank, and not as %2B.
    void requestAddress_plusTravelsAsTheBlankItIsSignedAs() {
        const QString address =
            shop::ApiRequestAddress({}, GatewaySlots(), u"1"_s, u"a+b"_s, u"2015-03-01 00:05:00"_s);
        QVERIFY(address.contains(u"&fields=a%20b&"_s));
    }

    // 中 is U+4E2D, which is E4 B8 AD in UTF-8; each byte is percent-encoded.
    void requestAddress_chineseValueAsUtf8() {
        const QString address = shop::ApiRequestAddress({}, GatewaySlots(), u"中"_s, propsFields,
                                                        u"2015-03-01 00:05:00"_s);
        QVERIFY(address.contains(u"&num_iid=%E4%B8%AD&"_s));
    }

    // Together these rows show how ReadElement works. It finds the first exact "<name>" and
    // returns the text up to the next "</name>" unchanged. A missing or reversed tag, a tag with
    // attributes, a different case, or an empty element all give an empty string.
    void readElement_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << u"<a><props>1:2;3:4</props></a>"_s << u"props"_s << u"1:2;3:4"_s;
        QTest::newRow("first of two") << u"<x>1</x><x>2</x>"_s << u"x"_s << u"1"_s;
        QTest::newRow("entity unchanged") << u"<x>a&amp;b</x>"_s << u"x"_s << u"a&amp;b"_s;
        QTest::newRow("attributes not matched") << u"<x id=\"1\">v</x>"_s << u"x"_s << QString();
        QTest::newRow("case sensitive") << u"<X>v</X>"_s << u"x"_s << QString();
        QTest::newRow("no closing tag") << u"<x>v"_s << u"x"_s << QString();
        QTest::newRow("closing before opening") << u"</x>v<x>"_s << u"x"_s << QString();
        QTest::newRow("empty element") << u"<x></x>"_s << u"x"_s << QString();
    }
    void readElement() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(shop::ReadElement(text, name), value);
    }

    // Field names are split on commas and trimmed. Each value is read, trimmed, and joined by tabs
    // in list order. When no value is non-empty the result is always the 45-tab text, whatever the
    // number of fields.
    void itemFields_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("result");
        const QString tabs45(45, u'\t');
        QTest::newRow("nothing found")
            << u"<error_response><code>11</code></error_response>"_s << propsFields << tabs45;
        QTest::newRow("empty answer") << QString() << propsFields << tabs45;
        QTest::newRow("blank answer") << u"   "_s << propsFields << tabs45;
        QTest::newRow("one field, nothing found") << u"<a/>"_s << u"props"_s << tabs45;
        QTest::newRow("only input_str")
            << u"<item><input_str>abc</input_str></item>"_s << propsFields << u"\t\tabc"_s;
        QTest::newRow("all three, trimmed")
            << u"<item><props> 1:2 </props><input_pids>3 </input_pids><input_str>  x y</input_str>"
               u"</item>"_s
            << propsFields << u"1:2\t3\tx y"_s;
        QTest::newRow("blank value counts as empty")
            << u"<props>   </props><input_pids>   </input_pids>"_s << propsFields << tabs45;
        // The output follows the order of the fields list, not the answer. Each name is searched
        // from the start of the answer, so input_str is still found although it comes first.
        QTest::newRow("names trimmed, searched from the start")
            << u"<input_str>s</input_str><props>p</props>"_s << u" props , input_str"_s
            << u"p\ts"_s;
        // Only blanks are trimmed. The tabs around "a" survive and add extra separators to the
        // output.
        QTest::newRow("tabs inside values stay")
            << u"<props>\ta\t</props>"_s << u"props"_s << u"\ta\t"_s;
    }
    void itemFields() {
        QFETCH(QString, answer);
        QFETCH(QString, fields);
        QFETCH(QString, result);
        QCOMPARE(shop::ItemFieldsFromAnswer(answer, fields), result);
    }

    // A blank answer gives the empty string. Otherwise the fourteen names are searched in
    // FoodText's order, and each search starts behind the last opening tag found.
    void foodSecurity_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("result");
        QTest::newRow("blank answer") << u"  "_s << QString();
        QTest::newRow("nothing found") << u"<error_response/>"_s << FoodText({});
        QTest::newRow("all in order, untrimmed")
            << FoodAnswer(u"<contact> 0755-1 </contact><design_code>dc</design_code>"
                          u"<factory>厂</factory><factory_site>深圳</factory_site>"
                          u"<food_additive>none</food_additive><mix>米</mix><period>365</period>"
                          u"<plan_storage>冷藏</plan_storage><prd_license_no>QS1</prd_license_no>"
                          u"<product_date_end>2015-01-02</product_date_end>"
                          u"<product_date_start>2015-01-01</product_date_start>"
                          u"<stock_date_end>2015-02-02</stock_date_end>"
                          u"<stock_date_start>2015-02-01</stock_date_start>"
                          u"<supplier>供</supplier>"_s)
            << u"contact: 0755-1 ;design_code:dc;factory:厂;factory_site:深圳;food_additive:none;"
               u"mix:米;period:365;plan_storage:冷藏;prd_license_no:QS1;"
               u"product_date_end:2015-01-02;product_date_start:2015-01-01;"
               u"stock_date_end:2015-02-02;stock_date_start:2015-02-01;supplier:供"_s;
        // plan_storage and prd_license_no fall back to 无 as well, since FoodText gives all three
        // defaults.
        QTest::newRow("missing food_additive gets 无")
            << FoodAnswer(u"<contact>c</contact><mix>m</mix>"_s)
            << FoodText({{u"contact"_s, u"c"_s}, {u"mix"_s, u"m"_s}});
        // contact is found after <mix>, and the search for mix then starts behind <contact>, so
        // mix is lost. period comes later in the text and is still found.
        QTest::newRow("element before contact is not found")
            << FoodAnswer(u"<mix>m</mix><contact>c</contact><period>p</period>"_s)
            << FoodText({{u"contact"_s, u"c"_s}, {u"period"_s, u"p"_s}});
        // factory stands before contact in the text, but its search starts behind <contact>. It
        // keeps its default, while the later names are still searched.
        QTest::newRow("missing element leaves the rest")
            << FoodAnswer(u"<factory>f</factory><contact>c</contact>"_s)
            << FoodText({{u"contact"_s, u"c"_s}});
        // The search moves behind the opening tag, so a value may come from inside an earlier one.
        QTest::newRow("search starts behind the opening tag")
            << FoodAnswer(u"<contact><factory>f</factory></contact>"_s)
            << FoodText({{u"contact"_s, u"<factory>f</factory>"_s}, {u"factory"_s, u"f"_s}});
        // <factory> has no closing tag, so factory keeps its default. The search still moves
        // behind its opening tag, so the earlier <mix> is missed too.
        QTest::newRow("missing closing tag: default, rest still moves")
            << FoodAnswer(u"<mix>m</mix><factory>f"_s) << FoodText({});
        // An empty element gives an empty value, overriding the 无 default.
        QTest::newRow("empty element is empty, not the default")
            << FoodAnswer(u"<food_additive></food_additive>"_s)
            << FoodText({{u"food_additive"_s, QString()}});
    }
    void foodSecurity() {
        QFETCH(QString, answer);
        QFETCH(QString, result);
        QCOMPARE(shop::FoodSecurityFromAnswer(answer), result);
    }
};

QTEST_GUILESS_MAIN(TestItemApi)
#include "TestItemApi.moc"
