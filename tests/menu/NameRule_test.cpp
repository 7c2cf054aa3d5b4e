/*
 * Checks the pure name rules for menu kinds and sections. ZapretSimv returns 1 when a name holds
 * any character outside the allowed set. addRefusal and renameRefusal turn a name into a Russian
 * refusal text, or an empty string when the name is accepted. nameTaken compares a name with
 * existing ones without regard to letter case. No base is touched, so these tests fix the exact
 * message texts and the order in which the checks run.
 */
#include "menu/NameRule.h"

#include <gtest/gtest.h>

using namespace menu;

namespace {

// Expected refusal texts. They are compared exactly, so a change to a message in the rule code
// must be repeated here.
const QString kindLength = QStringLiteral("Длина имени раздела не может бльше 30 символов");
const QString kindCharacters = QStringLiteral("Имя раздела может содержать только буквы, цифры, знак пробела и тере");
const QString sectionLength = QStringLiteral("Длина имени подраздела не может бльше 30 символов");
const QString sectionCharacters =
    QStringLiteral("Имя подраздела может содержать только буквы, цифры, знак пробела и тере");
const QString empty = QStringLiteral("Название не может быть пустым");

// The cases show the allowed set: Cyrillic А–я, Latin A–Z and a–z, digits, space and hyphen. Ё and
// ё, punctuation, tabs, line breaks, letters of other alphabets, full-width forms, a lone
// surrogate and the zero character each give 1. An empty name gives 0.
TEST(NameRule, ZapretSimvAllowsOnlyTheSafeCharacters)
{
    struct Case
    {
        QString name;
        int expected;
    } cases[] = {
        {"", 0},
        {"Завтрак 1-4", 0},
        {"Lunch-2 Обед", 0},
        {"АаЯяAaZz09", 0},          // the ends of each range
        {"-", 0},
        {" ", 0},
        {"a_b", 1},                 // underscore
        {"Ёлка", 1},
        {"ёж", 1},
        {"Обед.", 1},
        {"Обед!", 1},
        {"\"Обед\"", 1},
        {"Д'Артаньян", 1},
        {"«Обед»", 1},              // in Windows-1251, still not allowed
        {"a;b", 1},
        {"a]b", 1},
        {"a[b", 1},
        {"a^b", 1},                 // the separator inside table names
        {"№1", 1},
        {"@`{", 1},                 // just outside the Latin ranges
        {"Обед\t", 1},
        {"Обед\n", 1},
        {QString(QChar(0x00A0)), 1}, // no-break space
        {QString(QChar(0x2013)), 1}, // en dash
        {"Обед🍲", 1},              // emoji, outside Windows-1251
        {"Straße", 1},
        {"αβ", 1},
        {"Їжа", 1},                 // Ukrainian letters are outside А-я
        {"іі", 1},
        {"Ａ", 1},                  // full-width Latin
        {QString(QChar(0xD800)), 1}, // lone surrogate
        {QString(QChar(0)), 1},
    };
    // The name is streamed with a failure, so a broken case shows its input.
    for (const Case& c : cases)
        EXPECT_EQ(ZapretSimv(c.name), c.expected) << c.name.toStdString();
}

// Adding checks length before characters, while renaming checks characters first. For example, 30
// letters plus "_" is 31 long, so addRefusal returns the length text and renameRefusal the
// characters text. Both return the empty-name text for "".
TEST(NameRule, RefusalsComeInTheirOrder)
{
    // 29 copies of one letter: adding one more character reaches exactly 30, the limit, and adding
    // two reaches 31.
    const QString letters29(29, QChar(0x0416));
    struct Case
    {
        QString name;
        QString onAdd;
        QString onRename;
    } cases[] = {
        {QString(30, QChar(0x0416)), "", ""},
        {QString(30, QChar('z')), "", ""},
        {QString(31, QChar(0x0416)), kindLength, kindLength},
        {QString(30, QChar(0x0416)) + "_", kindLength, kindCharacters}, // adding tests the length first
        {"a_b", kindCharacters, kindCharacters},
        {"", empty, empty},
        {letters29 + "🍲", kindCharacters, kindCharacters},   // 30 characters, the emoji counts once
        {letters29 + "Ж🍲", kindLength, kindCharacters},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addRefusal(c.name, NameOf::Kind), c.onAdd) << c.name.toStdString();
        EXPECT_EQ(renameRefusal(c.name, NameOf::Kind), c.onRename) << c.name.toStdString();
    }
    // nameLength counts the emoji, two UTF-16 units, as one character. So 29 letters plus the
    // emoji is 30, which is within the limit, and the only refusal for that name is the characters
    // one.
    EXPECT_EQ(nameLength(letters29 + "🍲"), 30);

    // Section texts differ from Kind ones only in the word for the item. A 31-long name ending in
    // "!" gets the characters text on rename, again because that check comes first.
    EXPECT_EQ(addRefusal(QString(31, QChar('a')), NameOf::Section), sectionLength);
    EXPECT_EQ(addRefusal("a.b", NameOf::Section), sectionCharacters);
    EXPECT_EQ(renameRefusal(QString(31, QChar('a')) + "!", NameOf::Section), sectionCharacters);
    EXPECT_EQ(renameRefusal("", NameOf::Section), empty);
}

// A clash ignores letter case but not a trailing space or a lookalike Latin letter. An empty list
// of names never clashes.
TEST(NameRule, NamesClashRegardlessOfLetterCase)
{
    const QStringList names{"Обед", "Lunch", "Полдник 2"};
    struct Case
    {
        QString name;
        bool taken;
    } cases[] = {
        {"Обед", true},
        {"обед", true},
        {"ОБЕД", true},
        {"lunch", true},
        {"LUNCH", true},
        {"полдник 2", true},
        {"Обед ", false},
        {"Oбед", false},  // Latin O: another letter, and another table name
        {"Обе", false},
        {"Ужин", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameTaken(names, c.name), c.taken) << c.name.toStdString();
    EXPECT_FALSE(nameTaken({}, "Обед"));
    // The same text is what the section operations return for a clashing name.
    EXPECT_EQ(takenMessage(), "Такое название уже есть");
}

} // namespace
