/*
 * Checks the XML parser and the decimal reader that goes with it. A document is filled either by
 * parse or by writing into its buffer and calling parseBuffer; its elements are then walked from
 * the root by child and sibling. They belong to the document and last only until its text is
 * replaced. A failed parse leaves no root, only an error name and a line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/files/Xml.h"
#include "engine/files/XmlDocument.h"

namespace {

using engine::XmlDocument;
using engine::XmlElement;

TEST(XmlDocumentTest, ElementsAttributesAndTextsReadDecoded) {
  XmlDocument document;
  // The quoted "]>" inside the document type must not end it, and the line breaks in these first
  // parts count towards the line numbers checked below.
  ASSERT_TRUE(document.parse(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x.dtd\" [ <!ENTITY x \"]>\"> ]>\n"
      "<!-- a comment with <tags> -->\n"
      "<root a=\"1 &lt; 2\" b='say \"hi\"' empty=\"\">\n"
      "  <item name=\"first\">a &amp; b&#33;&#x263A;</item>\n"
      "  <other/>\n"
      "  <item name=\"second\"><![CDATA[<raw> &amp;]]></item>\n"
      "  <item name=\"lines\">one\r\ntwo\rthree</item>\n"
      "  <item name=\"mixed\">lead<inner/>tail</item>\n"
      "</root>\n"));
  const XmlElement* root = document.root();
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->name(), "root");
  EXPECT_STREQ(root->attribute("a"), "1 < 2");
  EXPECT_STREQ(root->attribute("b"), "say \"hi\"");
  EXPECT_STREQ(root->attribute("empty"), "");
  EXPECT_EQ(root->attribute("missing"), nullptr);
  EXPECT_EQ(root->text(), nullptr) << "white space between children is no text";
  EXPECT_EQ(root->line(), 4);

  const XmlElement* first = root->firstChild("item");
  ASSERT_NE(first, nullptr);
  // Named, decimal and hexadecimal references are decoded, the last into the three UTF-8 bytes of
  // U+263A.
  EXPECT_STREQ(first->text(), "a & b!\xE2\x98\xBA");
  EXPECT_EQ(first->line(), 5);
  EXPECT_STREQ(first->nextSibling()->name(), "other");
  EXPECT_EQ(first->nextSibling()->text(), nullptr);
  const XmlElement* second = first->nextSibling("item");
  EXPECT_STREQ(second->attribute("name"), "second");
  // Inside CDATA nothing is decoded, so the reference stays as its characters.
  EXPECT_STREQ(second->text(), "<raw> &amp;");
  const XmlElement* lines = second->nextSibling("item");
  // Both a carriage return with a line feed and a carriage return alone become one line feed.
  EXPECT_STREQ(lines->text(), "one\ntwo\nthree");
  const XmlElement* mixed = lines->nextSibling("item");
  // Only the text before the first child is given; "tail" is not part of it.
  EXPECT_STREQ(mixed->text(), "lead");
  EXPECT_STREQ(mixed->firstChild()->name(), "inner");
  EXPECT_EQ(mixed->nextSibling("item"), nullptr);
  EXPECT_EQ(root->firstChild("nothing"), nullptr);
}

TEST(XmlDocumentTest, UnknownReferencesStayAsWritten) {
  XmlDocument document;
  // Left alone are an unknown name, the code zero, a surrogate, a reference without digits, a bare
  // ampersand and one with no semicolon. 1114112 is one past the last Unicode code point. None of
  // them makes the parse fail.
  ASSERT_TRUE(document.parse("<a v=\"&nbsp; &#0; &#xD800; &#; & alone &amp\">&#1114112;</a>"));
  EXPECT_STREQ(document.root()->attribute("v"), "&nbsp; &#0; &#xD800; &#; & alone &amp");
  EXPECT_STREQ(document.root()->text(), "&#1114112;");
}

TEST(XmlDocumentTest, MalformedTextIsRefusedWithTheLineOfTheFault) {
  // The line is where the fault shows, not where the element began: "<a>" closed by "</b>" on the
  // next line reports 2. Text that ends too early reports the line it ends on.
  const struct {
    const char* text;
    int line;
  } cases[] = {
      {"", 1},
      {"  \n ", 2},
      {"text", 1},
      {"<a>", 1},
      {"<a>\n</b>", 2},
      {"<a></a>\n<b/>", 2},
      {"</a>", 1},
      {"<a\n b=1/>", 2},
      {"<a b/>", 1},
      {"<a b=\"1\"c=\"2\"/>", 1},
      {"<a b=\"1 < 2\"/>", 1},
      {"<a b=\"open/>", 1},
      {"<a\"/>", 1},
      {"<>", 1},
      {"<a", 1},
      {"<a/", 1},
      {"<a><!-- open </a>", 1},
      {"<a><![CDATA[ open </a>", 1},
      {"<?xml open", 1},
      {"<!DOCTYPE a", 1},
      {"<a/><!DOCTYPE a>", 1},
      {"<a>\n\n<b>x</b", 3},
  };
  for (const auto& fault : cases) {
    XmlDocument document;
    EXPECT_FALSE(document.parse(fault.text)) << fault.text;
    EXPECT_EQ(document.root(), nullptr) << fault.text;
    EXPECT_EQ(document.errorLine(), fault.line) << fault.text;
    EXPECT_STRNE(document.errorName(), "") << fault.text;
  }
  XmlDocument withNul;
  // The length of 8 keeps the zero byte and what follows it. Without it the text would be just
  // "<a>", which is refused anyway for being unclosed.
  EXPECT_FALSE(withNul.parse(std::string("<a>\0</a>", 8)));
}

TEST(XmlDocumentTest, NestingIsBoundedAndSiblingsAreNot) {
  std::string deep, wide = "<a>";
  // 300 levels go past the parser's limit on depth, though the text is well formed.
  for (int i = 0; i < 300; ++i) deep += "<g>";
  for (int i = 0; i < 300; ++i) deep += "</g>";
  for (int i = 0; i < 5000; ++i) wide += "<b x=\"" + std::to_string(i) + "\"/>";
  wide += "</a>";
  XmlDocument document;
  EXPECT_FALSE(document.parse(deep));
  // The same document parses again after a failure, and 5000 siblings add no depth.
  ASSERT_TRUE(document.parse(wide));
  int count = 0;
  const XmlElement* last = nullptr;
  for (const XmlElement* b = document.root()->firstChild(); b; b = b->nextSibling()) last = b, ++count;
  EXPECT_EQ(count, 5000);
  EXPECT_STREQ(last->attribute("x"), "4999");
}

TEST(XmlDocumentTest, AReusedDocumentHoldsOnlyItsLastText) {
  XmlDocument document;
  ASSERT_TRUE(document.parse("<first a=\"1\">\n<child/>\n<child/>\n</first>"));
  // Asking for the buffer already drops the old elements, before anything new is parsed, because
  // their text is about to be overwritten.
  document.buffer() = "<b>";
  EXPECT_EQ(document.root(), nullptr) << "the elements of the text written over are gone";
  EXPECT_FALSE(document.parseBuffer());
  EXPECT_EQ(document.root(), nullptr);
  // A repeated attribute is no error: looking up by name finds the first, while the index still
  // reaches both.
  document.buffer() = "<second\n x=\"1\" y='2' x=\"3\">text</second>";
  ASSERT_TRUE(document.parseBuffer());
  const XmlElement* root = document.root();
  EXPECT_STREQ(root->name(), "second");
  EXPECT_EQ(root->firstChild(), nullptr);
  EXPECT_STREQ(root->text(), "text");
  EXPECT_STREQ(root->attribute("x"), "1") << "the first of a name counts";
  ASSERT_EQ(root->attributeCount(), 3u);
  EXPECT_STREQ(root->attributeName(1), "y");
  EXPECT_STREQ(root->attributeValue(2), "3");
}

// The decimals read without strtod must be strtod's to the bit, and end where it ends.
TEST(XmlDocumentTest, DecimalsReadAsStrtodReadsThem) {
  // Beside plain decimals the list has forms that strtod also takes, such as hexadecimal,
  // exponents, infinities, leading space and a plus sign, and texts where it stops early or reads
  // nothing.
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "-0.0",
                                    "1.0",
                                    "0.25",
                                    "105",
                                    "-40.5",
                                    "5.",
                                    "-.5",
                                    ".",
                                    "-",
                                    "",
                                    "0.1",
                                    "0.3",
                                    "2.675",
                                    "1e3",
                                    "1.5E-2",
                                    "0x1A",
                                    "-0X1p3",
                                    " 7",
                                    "+7",
                                    "inf",
                                    "-nan",
                                    "12,34",
                                    "3.14159265358979",
                                    "123456789012345",
                                    "1234567890123456",
                                    "0.000000000000001",
                                    "9007199254740993",
                                    "1.2.3",
                                    "42abc",
                                    "7e"};
  // A fixed seed, so a text that fails comes back on the next run.
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 17);
    // Runs from 0 to digits + 1. At 0 the text begins with the point, and the two highest values
    // are never reached in the loop and leave a whole number.
    const int point = static_cast<int>(random() % (digits + 2));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    char* expectedEnd = nullptr;
    char* end = nullptr;
    const double expected = std::strtod(text.c_str(), &expectedEnd);
    const double read = engine::readDecimal(text.c_str(), &end);
    // Compares bytes, since == would take -0 for 0 and would find no not-a-number equal to itself.
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << ": " << read << " for " << expected;
    // The end must match too, as a caller learns from it how much was read: for "1.2.3" it is the
    // second point, and for "-" the start of the text.
    EXPECT_EQ(end, expectedEnd) << text;
  }
}

}  // namespace
