#pragma once

#include <QString>
#include <QUrl>

/// A number as captions, files and settings have it: with a blank where its sign would be.
QString with_blank(int number);
QString with_blank(double number);

/// The decimal number that a text begins with, blanks skipped; nothing if it begins with none.
std::optional<double> leading_number(const QString& text);

/// The same rounded to a whole number, halves to the even neighbour; 0 if there is none.
int whole_number(const QString& text);

/// A bank's HTML fragment as plain text. Apply it once only: a second pass would take an escaped tag for a real one.
QString html_to_text(QString html);

/// `base` with a query whose values are percent-encoded: "#", "+" and "&" occur in the tests' titles.
QUrl address_with(const QString& base, std::initializer_list<std::pair<const char*, QString>> query);
