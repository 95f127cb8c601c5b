/*
 * Checks how forms are written and read back, and which addresses may be fetched. Encoding is
 * strict and keeps the order of fields, decoding is lenient but turns away bodies that are not
 * variables, and the policy judges the scheme together with the exact host.
 */
#include "device/Form.h"
#include "device/UrlPolicy.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

TEST(Form, FieldsGoOutEscapedInTheOrderTheyWereFirstSet)
{
    // Setting a field again keeps its first place, and an empty value still goes out with its
    // equals sign. A space is written as %20, so that a plus can only stand for itself as %2B.
    Form form{{"mode", "0"}, {"val", "a+b c&d=ก%"}, {"gone", "x"}, {"lang", ""}};
    form.set("mode", "3");
    form.remove("gone");

    EXPECT_EQ(form.encoded(), "mode=3&val=a%2Bb%20c%26d%3D%E0%B8%81%25&lang=");
    EXPECT_EQ(Form::decode(form.encoded()), form);
}

TEST(Form, RepliesAreReadLenientlyButPagesAreNotReplies)
{
    // Empty pairs, a final line break, a byte order mark and stray percent signs are forgiven, and
    // only the first equals sign of a pair divides it. The page and the JSON hold an equals sign
    // too, so finding one is not enough to make a reply.
    const std::pair<QByteArray, std::optional<Form>> cases[] = {
        {"", Form()},
        {"&a=1+2&&b=x=y\r\n", Form{{"a", "1 2"}, {"b", "x=y"}}},
        {"a=50%&b=%zz%41&c=ก¦ข", Form{{"a", "50%"}, {"b", "%zzA"}, {"c", "ก¦ข"}}},
        {"\xEF\xBB\xBF"
         "a=1",
         Form{{"a", "1"}}},
        {"Service Unavailable", std::nullopt},
        {"<html lang=en><body>Oops</body></html>", std::nullopt},
        {R"({"error":"a=b"})", std::nullopt}};
    for (const auto& [body, form] : cases)
        EXPECT_EQ(Form::decode(body), form) << body.data();
}

TEST(UrlPolicy, PlainHttpIsForThisMachineAlone)
{
    for (const char* url :
         {"https://shop.test/a", "http://127.0.0.1:80/", "http://localhost/", "http://[::1]:8/"})
        EXPECT_TRUE(mayFetch(QUrl(url))) << url;
    for (const char* url : {"http://shop.test/", "http://127.0.0.1.shop.test/",
                            "http://localhost@shop.test/", "file:///etc/passwd", "ftp://localhost/",
                            "data:,x", "qrc:/views", "https://", "a.png", ""})
        EXPECT_FALSE(mayFetch(QUrl(url))) << url;
}

} // namespace
} // namespace tirvo
