#pragma once

class QCoreApplication;

// Qt's own Slovak texts, so the standard dialogs and buttons speak Slovak.
// Returns whether they were found.
bool installQtTranslations(QCoreApplication& app);
