#pragma once

#include <QString>

// The fixed frame around every HTML document: doctype, head with the style block, body.
namespace documents {

// The menu block heads the requisition form, the menu-requisitions and the menu document
// (lines end in CR); the card block heads the calculation card (lines end in CR LF).
enum class StyleBlock { Menu, Card };

QString lineBreak(StyleBlock block);
// The rules of the block, one per line.
QString styleRules(StyleBlock block);
// Everything before the content, ending with "<body>" and a line break.
QString frameOpening(StyleBlock block);
// Everything after the content.
QString frameClosing();
QString framed(StyleBlock block, const QString& content);

} // namespace documents
