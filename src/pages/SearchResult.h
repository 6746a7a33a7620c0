#pragma once
#include <QWidget>

#include <cstdint>

class QLabel;
class QPushButton;
class QTreeWidget;
class SearchThread;
struct ErasureItem;

// The "Find Results" window: nothing in the program opens it (Search & Erase is the live
// search). It starts a SearchThread for a root and a ";"-separated pattern, counts what the
// thread finds, and its button stops the search; as built, its result tree stays empty, so the
// button then only asks for a selection.
class SearchResult : public QWidget {
    Q_OBJECT
public:
    SearchResult(QString root, QString pattern, QWidget *parent = nullptr);
    ~SearchResult() override;

    static QString FormatSize(int64_t bytes);
    // Appends a copy of item at the end of the service's erasure list; 1.
    static int AppendEraseItem(const ErasureItem &item);
    int64_t foundCount() const { return m_found; }

public slots:
    void SearchFile(QString path);
    void SearchComplete();
    void ProcessAbort();
    void on_Confirm_Erase_Btn_clicked();

private:
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_confirm = nullptr;
    SearchThread *m_thread = nullptr;
    int64_t m_found = 0;
};
