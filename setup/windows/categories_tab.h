#pragma once

#include <QWidget>

class QListWidget;

/// The set-up window's tab "Select Categories": two lists, between which the user moves the names.
class CategoriesTab : public QWidget {
    Q_OBJECT

public:
    CategoriesTab();

    /// Starts over, with every category to be asked.
    void refill_category_lists(const QStringList& names);
    QStringList categories_to_ask() const;

signals:
    void start_requested();

private:
    void add_the_cats();
    void remove_the_cats();

    QListWidget* lst_cats_to_ask;
    QListWidget* lst_cats_not_to_ask;
};
