// SPDX-License-Identifier: GPL-3.0-or-later
// The words of each language's catalogues as a primary-school teacher of the
// language reads them: its own quotation marks and full stop, no grammar word
// left undecided, names written in its script, and the words its teachers use.
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <string>

#include "catalogue.h"

static std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << text.toStdString();
}

namespace {

const QString kInvalidInteger = QStringLiteral("'%s' is not a valid integer value");
const QString kQuotedNickname =
    QStringLiteral("Zarly Vox Quibbledon Thistlequay Brimble \"Wizzo\" Pottleby does it again!");
const QString kHolyCow = QStringLiteral("Holy Cow, Batman!");

QStringList CarriedLanguages() {
  return QStringLiteral(GRIDWISE_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}
std::string CodeName(const testing::TestParamInfo<QString>& info) {
  return info.param.toStdString();
}

// Every translated text of a language: its window's, its desktop entry's and
// its AppStream data's, each with where it comes from.
std::map<QString, QString> EveryText(const QString& code) {
  std::map<QString, QString> texts;
  const Catalogue window(code);
  for (auto entry = window.entries().begin(); entry != window.entries().end(); ++entry)
    texts[entry.key().first + " \"" + entry.key().second + '"'] = entry->translation;
  for (const QString& path : {"po/" + code + ".po", "po/metainfo/" + code + ".po"}) {
    const PoCatalogue po(path);
    for (auto entry = po.entries().begin(); entry != po.entries().end(); ++entry)
      texts[path + " \"" + entry.key() + '"'] = entry.value();
  }
  return texts;
}

class WordingTest : public testing::TestWithParam<QString> {
 protected:
  const Catalogue tr{GetParam()};
};

// How the language quotes a text and ends a sentence: the pupil's text in
// the conversion error, the nickname in its praise, and the full stop the
// error report ends the message with.
struct Typography {
  QString open;
  QString close;
  QString fullStop;
};

const std::map<QString, Typography>& Typographies() {
  const QString nbsp(QChar(0xA0));
  static const std::map<QString, Typography> typographies{
      {"de", {"„", "“", "."}},     {"fr", {"«" + nbsp, nbsp + "»", "."}},
      {"es", {"«", "»", "."}},     {"it", {"«", "»", "."}},
      {"nl", {"“", "”", "."}},     {"pt", {"«", "»", "."}},
      {"pt_BR", {"“", "”", "."}},  {"pl", {"„", "”", "."}},
      {"sv", {"”", "”", "."}},     {"da", {"»", "«", "."}},
      {"nb", {"«", "»", "."}},     {"fi", {"”", "”", "."}},
      {"cs", {"„", "“", "."}},     {"hu", {"„", "”", "."}},
      {"ro", {"„", "”", "."}},     {"el", {"«", "»", "."}},
      {"tr", {"“", "”", "."}},     {"ru", {"«", "»", "."}},
      {"uk", {"«", "»", "."}},     {"ar", {"«", "»", "."}},
      {"he", {"\"", "\"", "."}},   {"hi", {"“", "”", "।"}},
      {"id", {"“", "”", "."}},     {"vi", {"“", "”", "."}},
      {"zh_CN", {"“", "”", "。"}}, {"zh_TW", {"「", "」", "。"}},
      {"ja", {"「", "」", "。"}},  {"ko", {"“", "”", "."}},
  };
  return typographies;
}

TEST_P(WordingTest, QuotesAndFullStopsAreTheLanguagesOwn) {
  const auto found = Typographies().find(GetParam());
  ASSERT_NE(found, Typographies().end())
      << "no quotation marks and full stop known for " << GetParam() << ": add them to the table";
  const Typography& typography = found->second;
  EXPECT_TRUE(tr("SysConst", kInvalidInteger).contains(typography.open + "%s" + typography.close))
      << tr("SysConst", kInvalidInteger);
  EXPECT_TRUE(
      tr("RndmStrs", kQuotedNickname).contains(typography.open + "Wizzo" + typography.close))
      << tr("RndmStrs", kQuotedNickname);
  EXPECT_EQ(tr("Consts", "."), typography.fullStop);
}

// A grammar word chosen by the sound before it is decided, never left to
// the reader: Hungarian "a(z)", Korean "은(는)", "이(가)", "을(를)", "(으)로".
TEST_P(WordingTest, NoGrammarWordIsLeftUndecided) {
  const QRegularExpression undecided(
      QStringLiteral(R"(\b[Aa]\(z\)|[\x{AC00}-\x{D7A3}]?\([\x{AC00}-\x{D7A3}]\))"));
  for (const auto& [where, text] : EveryText(GetParam()))
    EXPECT_FALSE(undecided.match(text).hasMatch()) << where << ": " << text;
}

// A name the language has its own writing of is written so in a language of
// another script than Latin (Бэтмен, バットマン); in a Latin one it stays.
TEST_P(WordingTest, BatmanIsWrittenInTheLanguagesScript) {
  const QString praise = tr("RndmStrs", kHolyCow);
  if (QLocale(tr.language()).script() == QLocale::LatinScript) {
    EXPECT_TRUE(praise.contains("Batman")) << praise;
  } else {
    EXPECT_FALSE(praise.contains(QRegularExpression("[A-Za-z]"))) << praise;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WordingTest, testing::ValuesIn(CarriedLanguages()), CodeName);

// A pupil of 6 to 9 reads the kanji of the first three school grades
// (kyouiku kanji, 80 + 160 + 200) and not the words those grades do not
// teach yet; the rest is written in kana.
TEST(JapaneseWordingTest, TheWindowUsesOnlyTheKanjiOfTheFirstThreeGrades) {
  const QString firstGrades = QString::fromUtf8(
      "一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森人水正生"
      "青夕石赤千川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六"
      "引羽雲園遠何科夏家歌画回会海絵外角楽活間丸岩顔汽記帰弓牛魚京強教近兄形計元言原戸古午後語"
      "工公広交光考行高黄合谷国黒今才細作算止市矢姉思紙寺自時室社弱首秋週春書少場色食心新親図数"
      "西声星晴切雪船線前組走多太体台地池知茶昼長鳥朝直通弟店点電刀冬当東答頭同道読内南肉馬売買"
      "麦半番父風分聞米歩母方北毎妹万明鳴毛門夜野友用曜来里理話"
      "悪安暗医委意育員院飲運泳駅央横屋温化荷界開階寒感漢館岸起期客究急級宮球去橋業曲局銀区苦具"
      "君係軽血決研県庫湖向幸港号根祭皿仕死使始指歯詩次事持式実写者主守取酒受州拾終習集住重宿所"
      "暑助昭消商章勝乗植申身神真深進世整昔全相送想息速族他打対待代第題炭短談着注柱丁帳調追定庭"
      "笛鉄転都度投豆島湯登等動童農波配倍箱畑発反坂板皮悲美鼻筆氷表秒病品負部服福物平返勉放味命"
      "面問役薬由油有遊予羊洋葉陽様落流旅両緑礼列練路和");
  ASSERT_EQ(firstGrades.size(), 80 + 160 + 200);
  const QStringList notYet{"整数", "有効", "国会", "議員", "成功"};
  const Catalogue ja("ja");
  for (auto entry = ja.entries().begin(); entry != ja.entries().end(); ++entry) {
    const QString& text = entry->translation;
    for (const QChar c : text) {
      if (c.script() == QChar::Script_Han) {
        EXPECT_TRUE(firstGrades.contains(c)) << c << " in " << text;
      }
    }
    for (const QString& word : notYet) EXPECT_FALSE(text.contains(word)) << word << " in " << text;
  }
}

// The words a native teacher of the language asked for, where the first
// translation read otherwise (a computing term, a press release, "eleven").
TEST(TeachersWordsTest, EachLanguageSaysItAsItsClassroomsDo) {
  const Catalogue nb("nb");
  EXPECT_EQ(nb("TfrmGridwise", "Multiplication"), "Gange");
  EXPECT_EQ(nb("TfrmGridwise", "Addition"), "Pluss");
  EXPECT_EQ(nb("TfrmGridwise", "Subtraction"), "Minus");
  EXPECT_EQ(Catalogue("fi")("Consts", "Information"), "Viesti");
  const Catalogue el("el");
  EXPECT_EQ(el("RndmStrs", "You're a regular Brainsworth!"), "Είσαι σκέτος Brainsworth!");
  EXPECT_TRUE(el("RndmStrs", "The silliest kid in the [Mid][w,W]est does it again!")
                  .contains("[Μεσο][δ,Δ]υτικών Πολιτειών"));
  // Turkish "Ona on bir" first reads as "to him eleven".
  const QString tenByTen = "10×10'luk bir ızgara";
  EXPECT_TRUE(PoCatalogue("po/tr.po")(
                  "Practise multiplication, addition and subtraction facts on a ten by ten grid")
                  .startsWith(tenByTen + "da "));
  for (const auto& [where, text] : EveryText("tr")) {
    EXPECT_FALSE(text.contains("Ona on bir")) << where << ": " << text;
  }
  EXPECT_TRUE(PoCatalogue("po/metainfo/tr.po")(
                  "Gridwise helps a young pupil learn the multiplication, addition and "
                  "subtraction facts from 0 to 9. Each box of a ten by ten grid stands for one "
                  "fact: its column and its row, joined by the operation of the chosen mode.")
                  .contains(tenByTen + "nın"));
}

}  // namespace
