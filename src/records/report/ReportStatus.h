#pragma once
#include <QHash>
#include <QString>

class QTranslator;
class KestrovaFileEraser;

namespace records::report {

// What a stored item status says. The rows hold the status text in the language of the
// erasure (translated or English); anything not known as "Completed" counts as not erased.
enum class ItemOutcome { Completed, Aborted, Ignored, Failed, Unknown };

// Outcome name used in the XML report ("completed", "aborted", ...).
const char *outcomeKey(ItemOutcome outcome);

// The status texts the erasure engine stores, in English and in every language known here.
class StatusVocabulary {
public:
    // English and the current translation.
    StatusVocabulary();
    // Adds the texts of one program catalogue.
    void addTranslator(const QTranslator &translator);
    // English, the current translation and every catalogue the service object has loaded.
    static StatusVocabulary ofService(const KestrovaFileEraser &service);

    ItemOutcome classify(const QString &stored) const;

private:
    void add(const QString &text, ItemOutcome outcome);
    QHash<QString, ItemOutcome> m_texts;
};

} // namespace records::report
