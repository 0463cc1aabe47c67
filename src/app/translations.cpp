/*
 * Gives the application Slovak texts for Qt's own dialogs from two translators: a small built-in
 * table and Qt's qtbase_sk catalogue. Qt asks the translator installed last first, so the
 * catalogue answers before the table, which fills the gaps. If the catalogue cannot be loaded, the
 * table stays installed and the caller gets false.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's Slovak catalogue lacks the texts of the standard buttons, which Qt
// takes from the platform theme (message boxes would ask "Yes"/"No"), and
// the file dialog's kinds of entries ("Folder").
class MissingTextsTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    // No catalogue file is loaded into this object, so the base class would call it empty, and
    // installTranslator returns false for an empty translator.
    bool isEmpty() const override { return false; }

    // Context and source must both match exactly, the ampersand included: "&Yes" is found, "Yes"
    // is not. The disambiguation and the plural count are ignored.
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        static const struct {
            const char* context;
            const char* source;
            const char* slovak;
        } texts[] = {
            {"QPlatformTheme", "OK", "OK"},
            {"QPlatformTheme", "Save", "Uložiť"},
            {"QPlatformTheme", "Save All", "Uložiť všetko"},
            {"QPlatformTheme", "Open", "Otvoriť"},
            {"QPlatformTheme", "&Yes", "&Áno"},
            {"QPlatformTheme", "Yes to &All", "Áno &všetkým"},
            {"QPlatformTheme", "&No", "&Nie"},
            {"QPlatformTheme", "N&o to All", "N&ie všetkým"},
            {"QPlatformTheme", "Abort", "Prerušiť"},
            {"QPlatformTheme", "Retry", "Opakovať"},
            {"QPlatformTheme", "Ignore", "Ignorovať"},
            {"QPlatformTheme", "Close", "Zavrieť"},
            {"QPlatformTheme", "Cancel", "Zrušiť"},
            {"QPlatformTheme", "Discard", "Zahodiť"},
            {"QPlatformTheme", "Help", "Pomocník"},
            {"QPlatformTheme", "Apply", "Použiť"},
            {"QPlatformTheme", "Reset", "Obnoviť"},
            {"QPlatformTheme", "Restore Defaults", "Obnoviť predvolené"},
            {"QAbstractFileIconProvider", "Folder", "Priečinok"},
            {"QAbstractFileIconProvider", "Drive", "Jednotka"},
            {"QAbstractFileIconProvider", "Shortcut", "Odkaz"},
            {"QAbstractFileIconProvider", "Unknown", "Neznámy"},
        };
        for (const auto& text : texts) {
            if (qstrcmp(context, text.context) == 0 && qstrcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.slovak);
        }
        // A null string tells Qt that there is no translation here, so it goes on to the next
        // translator or to the source text; an empty but non-null string would be shown as a
        // blank.
        return {};
    }
};

} // namespace

bool installQtTranslations(QCoreApplication& app) {
    // The application is the parent and deletes the translator at its end.
    QCoreApplication::installTranslator(new MissingTextsTranslator(&app));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Frees the unused translator now; as a child of the application it would otherwise stay
        // until the program ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
