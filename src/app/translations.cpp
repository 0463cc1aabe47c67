/*
 * Installs two translators: a small built-in table of button texts, then Qt's own catalogue. Qt
 * asks the translator installed last first, so the table answers only where the catalogue has no
 * text. Both are children of the application object, which deletes them.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's Slovak catalogue lacks the texts of the standard buttons, which Qt
// takes from the platform theme; message boxes would ask "Yes"/"No".
class StandardButtonTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    // The base class counts as empty until a file is loaded; here the texts are in the code.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return {};
        static const struct {
            const char* source;
            const char* slovak;
        } texts[] = {
            {"OK", "OK"},
            {"Save", "Uložiť"},
            {"Save All", "Uložiť všetko"},
            {"Open", "Otvoriť"},
            {"&Yes", "&Áno"},
            {"Yes to &All", "Áno &všetkým"},
            {"&No", "&Nie"},
            {"N&o to All", "N&ie všetkým"},
            {"Abort", "Prerušiť"},
            {"Retry", "Opakovať"},
            {"Ignore", "Ignorovať"},
            {"Close", "Zavrieť"},
            {"Cancel", "Zrušiť"},
            {"Discard", "Zahodiť"},
            {"Help", "Pomocník"},
            {"Apply", "Použiť"},
            {"Reset", "Obnoviť"},
            {"Restore Defaults", "Obnoviť predvolené"},
        };
        for (const auto& text : texts) {
            // The match is exact, mnemonic included: "&Yes" is found, "Yes" is not.
            if (qstrcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.slovak);
        }
        // A null string means no translation here, and Qt goes on looking elsewhere.
        return {};
    }
};

} // namespace

bool installQtTranslations(QCoreApplication& app) {
    QCoreApplication::installTranslator(new StandardButtonTranslator(&app));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The button table stays installed even when the catalogue is not found.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
