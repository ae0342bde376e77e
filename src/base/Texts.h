/*
 * Holds every text the user reads: title, message-box texts, side-panel labels and file-dialog
 * type lists. A command reaches it as a const reference through UserServices, so callers only read
 * it. Members with a g prefix and those with an s prefix keep those prefixes by group, and the msg
 * members follow their own naming. Texts that are joined to other words or paths carry their own
 * spaces or a trailing colon. Those built with QString::arg carry %1 or %2 placeholders.
 */
#pragma once

#include "Seams.h"

#include <QList>
#include <QString>

// The program's shared texts: message texts, file-dialog type lists and panel
// labels, exactly as the user reads them. Filled once at start-up.
struct Texts
{
    // The window title; every other member is Czech or English message text.
    QString appTitle = QStringLiteral("Kalvi Text Editor");

    // These two end in a colon and a space, so whatever follows them is joined straight on.
    QString gMsgFindEnd = QStringLiteral("Ukončení hledání: ");
    QString gMsgReplaceEnd = QStringLiteral("Ukončení nahrazování: ");
    QString gMsgReplacing = QStringLiteral("Nahrazování ");
    // Padded with a space on each side, so it can only sit between two other pieces of text, not
    // stand alone.
    QString gMsgFor = QStringLiteral(" za ");
    QString gMsgIsDone = QStringLiteral("je ukončeno.");
    QString gMsgHelpMissing = QStringLiteral("Bohužel soubor s nápovědou je na jiném místě nebo nebyl nainstalován!");
    QString gMsgHelpInstall = QStringLiteral("Prosím doinstalujte si tento soubor.");
    // The literal is split over two lines, and C++ joins the parts. The last word ends in a colon,
    // and no space follows it.
    QString msgHelpNoViewer = QStringLiteral("Nápovědu se nepodařilo otevřít: v systému není nastavený program "
                                             "(prohlížeč), který by ji zobrazil. Stránku nápovědy otevřete ručně:");
    // The number goes after this text, and gMsgErrDescription, which starts with a space, can come
    // next.
    QString gMsgErrNumber = QStringLiteral("Nastaly potíže, číslo chyby: ");
    QString gMsgErrDescription = QStringLiteral(" Popis chyby:");
    QString gMsgNoBackground = QStringLiteral("Program tento formát nepodporuje, proto nebude zobrazen v pozadí.");
    QString gMsgMinimized = QStringLiteral("Nemůžete pokračovat při minimalizované obrazovce!");
    QString gMsgPictureSize = QStringLiteral("Chyba nastala ve velikosti obrázku. Nemůžete pokračovat!");
    QString gMsgSaveChanges = QStringLiteral("Přejete si uložit změny provedené v dokumentu?");
    QString gMsgStyleInHead = QStringLiteral("Tato část kódu s tágem STYLE musí být umístěna v hlavičce dokumentu mezi tág HEAD");
    QString gMsgFileRemoved = QStringLiteral("Soubor byl odstraněn nebo není nainstalován!");
    QString gMsgCreateIt = QStringLiteral("Prosím vytvořte si ho.");

    // The s prefix marks a second group. Several of its texts end in a space or a colon and a
    // space so that a name can follow.
    QString sMsgFileMoved = QStringLiteral("Soubor byl asi přesunut nebo smazán? Na vašem počítači chybí soubor");
    QString sMsgInstallIt = QStringLiteral("Prosím doinstalujte si tento soubor!");
    QString sMsgNewFolder = QStringLiteral("Přidat novou složku. Musíte zadat jméno složky, která ještě neexistuje!");
    QString sMsgFolderExists = QStringLiteral("Novou složku nelze vytvořit. Zřejmě již složka s tím to jménem existuje!");
    QString sMsgDeleteFolder = QStringLiteral("Opravdu si přejete odstranit složku? ");
    QString sMsgNewFile = QStringLiteral("Vstup pro vytvoření nového souboru. Musíte zadat celé jméno souboru i s jeho příponou. Například:  file.htm");
    QString sMsgFileExists = QStringLiteral("Nový soubor nelze přidat. Zřejmě již soubor s tímto jménem existuje!");
    QString sMsgDeleteFile = QStringLiteral("Opravdu si přejete odstranit soubor? ");
    QString sLblTag = QStringLiteral("Tág: ");
    QString sLblPosition = QStringLiteral("Pozice: ");
    QString sLblDescription = QStringLiteral("Popis: ");

    // Messages of our own, where the editor reports a failure the user must know of.
    QString msgOpenFailed = QStringLiteral("Soubor nelze otevřít:");
    QString msgBinaryFile = QStringLiteral("Soubor obsahuje binární data a nelze ho upravovat jako text:");
    QString msgSaveFailed = QStringLiteral("Soubor nelze uložit, změny zůstávají v dokumentu:");
    // Two lines joined by "\n". The bracketed note tells the user that answering No leaves the
    // file unsaved.
    QString msgDoesNotFit = QStringLiteral("Dokument obsahuje znaky, které kódování Windows-1250 neumí uložit.\n"
                                           "Uložit soubor v kódování UTF-8? (Ne: soubor se neuloží.)");
    // %1 is the single placeholder for QString::arg. The brackets describe what No and Cancel do
    // with the backups.
    QString msgRecoveryOffer = QStringLiteral("Program se minule neukončil správně. Obnovit neuložené dokumenty (%1)?\n"
                                              "(Ne: zálohy se smažou. Zrušit: zálohy zůstanou a nabídnou se "
                                              "při příštím spuštění.)");
    QString msgRecoveryCorrupt = QStringLiteral("Zálohu dokumentu nelze přečíst, je poškozená, a nebude použita:");
    QString msgRecoveryNewer = QStringLiteral("Záloha dokumentu pochází z novější verze programu a zůstává nepoužita:");
    QString msgRecoveryOff = QStringLiteral("Do složky pro zálohy neuložených dokumentů nelze zapisovat, zálohování je vypnuté:");
    // %1 sits on its own line between "\n" breaks, with a blank line before the question. The two
    // texts below use the same layout.
    QString msgChangedOnDisk = QStringLiteral("Soubor změnil jiný program:\n%1\n\nNačíst ho znovu? (Ne: ponechat vaši verzi.)");
    QString msgMissingOnDisk = QStringLiteral("Soubor smazal nebo přesunul jiný program:\n%1\n\n"
                                              "Dokument zůstává otevřený; uložením se soubor vytvoří znovu.");
    QString msgOverwriteChanged = QStringLiteral("Soubor od načtení změnil jiný program:\n%1\n\nPřesto ho přepsat vaší verzí?");
    // A recent-files entry that cannot be opened; the entry goes from the list.
    QString msgRecentMissing = QStringLiteral("Soubor už neexistuje, odebírá se ze seznamu naposledy otevřených:");
    QString msgRecentFolder = QStringLiteral("Na místě souboru je složka, odebírá se ze seznamu naposledy otevřených:");
    QString msgRecentNotAFile = QStringLiteral("Na místě souboru je zařízení nebo jiný zvláštní soubor, odebírá se ze "
                                               "seznamu naposledy otevřených:");
    QString msgRecentUnreadable = QStringLiteral("Soubor nelze číst (chybí oprávnění), odebírá se ze seznamu naposledy "
                                                 "otevřených:");
    QString msgPictureUnreadable = QStringLiteral("Obrázek nelze načíst, náhled zůstává beze změny:");
    // Two placeholders, %1 then %2, shown as "%1 × %2" inside the brackets; arg() fills them in
    // that order.
    QString msgPictureTooLarge = QStringLiteral("Obrázek (%1 × %2 bodů) je příliš velký pro náhled:");
    // Side panels.
    QString msgGoesToTrash = QStringLiteral("Položka se přesune do koše, odkud ji lze obnovit.");
    QString msgNoTrash = QStringLiteral("Koš zde není k dispozici. Odstranit položku natrvalo?");
    // Uses typographic quotes around "." and ".." and the "/" character.
    QString msgBadName = QStringLiteral("Jméno nesmí být „.“ ani „..“ a nesmí obsahovat znak „/“.");
    QString msgDictionaryMissing = QStringLiteral("Alas file with database isn't installed?\nPleas you this file install!!!");
    QString msgDictionaryCorrupt = QStringLiteral("Soubor slovníku je poškozený a nelze ho číst.");
    QString msgDictionarySaveFailed = QStringLiteral("Změnu ve slovníku nelze uložit:");
    QString msgPreviewMissing = QStringLiteral("Web náhled není k dispozici: modul prohlížeče se nepodařilo načíst.");
    QString msgCreateEmpty = QStringLiteral("Vytvořit ho teď jako prázdný seznam?");
    QString msgLinksNotSaved = QStringLiteral("Seznam odkazů nelze uložit, úpravy zůstávají v okně:");
    QString msgNoLinkFile = QStringLiteral("Není vybrán žádný seznam odkazů, do kterého by se dalo uložit.");
    QString msgLinksChanged = QStringLiteral("Seznam odkazů byl upraven. Uložit změny?");
    QString msgSettingsNotSaved = QStringLiteral("Nastavení nelze uložit do souboru:");

    // File-dialog type lists, empty after default initialisation. They stay empty until the
    // constructor gives them entries.
    QList<FileFilter> gFilterText;
    QList<FileFilter> gFilterWeb;
    QList<FileFilter> gFilterSound;
    QList<FileFilter> gFilterLink;
    QList<FileFilter> gFilterImage;
    QList<FileFilter> gFilterCss;
    QList<FileFilter> sFilterAll;

    // Defined in another source file, which is where the type lists get filled.
    Texts();
};
