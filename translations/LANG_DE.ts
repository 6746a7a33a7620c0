<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>© Kestrova. All rights reserved.</source>
        <translation>© Kestrova. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>BS:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Support kontaktieren</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>Lizenz anzeigen</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>CGoogleDriveAPI</name>
    <message>
        <source>token.json could be read by other users of this computer, so it was deleted unused. The token program must make it readable by you alone.</source>
        <translation>token.json konnte von anderen Benutzern dieses Computers gelesen werden und wurde daher ungenutzt gelöscht. Das Token-Programm muss die Datei so anlegen, dass nur Sie sie lesen können.</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Suche nach Updates...</translation>
    </message>
</context>
<context>
    <name>ConnectCloud</name>
    <message>
        <source>Connect to Cloud</source>
        <translation>Mit der Cloud verbinden</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>Sie haben eine ungültige Web-URL eingegeben. Die Verbindung zur Cloud ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Verbindung zur Cloud</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Verbindung nicht möglich.</translation>
    </message>
    <message>
        <source>Either user ID or Password is not correct</source>
        <translation>Benutzer-ID oder Passwort ist nicht korrekt</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>Database Connection</source>
        <translation>Datenbankverbindung</translation>
    </message>
    <message>
        <source>Connect to the erasure records database</source>
        <translation>Mit der Datenbank der Löschprotokolle verbinden</translation>
    </message>
    <message>
        <source>Every erasure is recorded in a MySQL/MariaDB database, from which erasure reports are made. Skip to erase without records.</source>
        <translation>Jede Löschung wird in einer MySQL/MariaDB-Datenbank protokolliert, aus der die Löschberichte erstellt werden. Überspringen Sie, um ohne Protokolle zu löschen.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>127.0.0.1</source>
        <translation>127.0.0.1</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Database name</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <source>Use TLS and verify the server certificate (remote servers)</source>
        <translation>TLS verwenden und das Serverzertifikat prüfen (entfernte Server)</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>CA-Zertifikat</translation>
    </message>
    <message>
        <source>system certificates</source>
        <translation>Systemzertifikate</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Enter the host, the user name and the password of the database server.</source>
        <translation>Geben Sie den Host, den Benutzernamen und das Passwort des Datenbankservers ein.</translation>
    </message>
    <message>
        <source>The database name may hold only letters, digits and &quot;_&quot; (at most 64).</source>
        <translation>Der Datenbankname darf nur Buchstaben, Ziffern und „_“ enthalten (höchstens 64).</translation>
    </message>
    <message>
        <source>The database layer is not available.</source>
        <translation>Die Datenbankschicht ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>The database could not be opened: %1</source>
        <translation>Die Datenbank konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbunden.</translation>
    </message>
</context>
<context>
    <name>DiskCardWidget</name>
    <message>
        <source>Cloud drives cannot be erased here.</source>
        <translation>Cloud-Laufwerke können hier nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>This drive is locked.</source>
        <translation>Dieses Laufwerk ist gesperrt.</translation>
    </message>
    <message>
        <source>This drive is not ready.</source>
        <translation>Dieses Laufwerk ist nicht bereit.</translation>
    </message>
    <message>
        <source>The system volume cannot be erased as a whole.</source>
        <translation>Das Systemvolume lässt sich nicht ganz löschen.</translation>
    </message>
    <message>
        <source>No raw access to this volume.</source>
        <translation>Kein direkter Zugriff auf dieses Volume.</translation>
    </message>
    <message>
        <source>This drive is no longer connected.</source>
        <translation>Dieses Laufwerk ist nicht mehr verbunden.</translation>
    </message>
    <message>
        <source>%1 reserved: not reachable</source>
        <translation>%1 reserviert: nicht erreichbar</translation>
    </message>
    <message>
        <source>The Google Drive sign-in program is not installed.</source>
        <translation>Das Google-Drive-Anmeldeprogramm fehlt.</translation>
    </message>
    <message>
        <source>Size not known</source>
        <translation>Größe unbekannt</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Dateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download läuft...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Update heruntergeladen</translation>
    </message>
    <message>
        <source>The update of Kestrova File Eraser was downloaded and its signature checked.</source>
        <translation>Das Update von Kestrova File Eraser wurde heruntergeladen und seine Signatur geprüft.</translation>
    </message>
    <message>
        <source>Click on OK to close Kestrova File Eraser and start the installer.</source>
        <translation>Klicken Sie auf OK, um Kestrova File Eraser zu schließen und das Installationsprogramm zu starten.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderDlg</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Dateien und Ordner löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add the files and folders that are to be erased. You can use the option &apos;Search &amp;amp; Erase&apos; to find and erase files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fügen Sie die Dateien und Ordner hinzu, die gelöscht werden sollen. Mit der Option „Suchen &amp;amp; Löschen“ können Sie Dateien finden und löschen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Files/Folders to Erase</source>
        <translation>Zu löschende Dateien/Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>Suchen &amp;&amp; Löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Protected system locations inside this folder are left out: %n folder(s) or file(s) are not erased.</source>
        <translation>
            <numerusform>Geschützte Systemorte in diesem Ordner werden ausgelassen: %n Ordner oder Datei wird nicht gelöscht.</numerusform>
            <numerusform>Geschützte Systemorte in diesem Ordner werden ausgelassen: %n Ordner oder Dateien werden nicht gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Item to Erase</source>
        <translation>Zu löschendes Element wählen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;File or Folder Not Found&lt;/span&gt;&lt;br&gt;%2 does not exist, so it was not added.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Datei oder Ordner nicht gefunden&lt;/span&gt;&lt;br&gt;%2 existiert nicht und wurde daher nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Suchen &amp; Löschen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Records Found&lt;/span&gt;&lt;br&gt;No records matching with provided criteria found.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Keine Einträge gefunden&lt;/span&gt;&lt;br&gt;Es wurden keine Einträge gefunden, die den Angaben entsprechen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Marked rows hold protected system locations: they are left out of the counts and are not erased.</source>
        <translation>Markierte Zeilen enthalten geschützte Systemorte: Sie werden nicht mitgezählt und nicht gelöscht.</translation>
    </message>
    <message>
        <source>Some rows are on a file system that writes new blocks instead of overwriting (copy-on-write): what they hold may remain on the medium until the free space is erased, and they are not reported erased.</source>
        <translation>Manche Zeilen liegen auf einem Dateisystem, das neue Blöcke schreibt statt zu überschreiben (Copy-on-Write): Ihr Inhalt kann auf dem Datenträger bleiben, bis der freie Speicher gelöscht ist, und sie werden nicht als gelöscht gemeldet.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Add the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Keine Datei und kein Ordner&lt;/span&gt;&lt;br&gt;Fügen Sie die Dateien und Ordner hinzu, die gelöscht werden sollen.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Select the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Keine Datei und kein Ordner&lt;/span&gt;&lt;br&gt;Wählen Sie die Dateien und Ordner, die gelöscht werden sollen.</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Datei und Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Vorgang abgeschlossen</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Löschübersicht</translation>
    </message>
    <message>
        <source>No </source>
        <translation>Nr. </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not All Items Erased</source>
        <translation>Nicht alle Elemente gelöscht</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> entfernt</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 entfernt; %2 von %3 Elementen nicht gelöscht</translation>
    </message>
</context>
<context>
    <name>EraseSummary</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Diese Seite ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Spuren löschen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie Elemente aus und klicken Sie auf „Jetzt löschen“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      Anwendungsspuren     </translation>
    </message>
    <message>
        <source>     Browsing Activity     </source>
        <translation>     Browserverlauf     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  Systemspuren     </translation>
    </message>
    <message>
        <source>Erase traces created by applications, web browsers and operating system. This option removes the usage footprint from your computer.</source>
        <translation>Löschen Sie Spuren, die Anwendungen, Webbrowser und das Betriebssystem hinterlassen. Diese Option entfernt die Nutzungsspuren von Ihrem Computer.</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Freien Speicher löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Löschen Sie den freien Speicher Ihrer Volumes, um gelöschte Daten endgültig zu entfernen. Vorhandene Daten auf dem Volume bleiben unberührt. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 Free of %2</source>
        <translation>%1 frei von %2</translation>
    </message>
</context>
<context>
    <name>EraseVolume</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Volume löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase all data permanently in the selected volume. Backup any important files before performing erasure. The operating system files remain intact even if you select the boot volume for erasure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Löschen Sie alle Daten des ausgewählten Volumes endgültig. Sichern Sie wichtige Dateien vor dem Löschen. Die Dateien des Betriebssystems bleiben erhalten, auch wenn Sie das Startvolume wählen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>Fortfahren bestätigen</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>Diese Aktion löscht die ausgewählten Daten endgültig.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>To be erased: everything on volume %1, %2.</source>
        <translation>Gelöscht wird: alles auf dem Volume %1, %2.</translation>
    </message>
    <message>
        <source>To be erased: the free space of %1, %2 of %3.</source>
        <translation>Gelöscht wird: der freie Speicher von %1, %2 von %3.</translation>
    </message>
    <message>
        <source>To be erased: 1 item, %1.</source>
        <translation>Gelöscht wird: 1 Element, %1.</translation>
    </message>
    <message>
        <source>To be erased: %1 items, %2.</source>
        <translation>Gelöscht werden: %1 Elemente, %2.</translation>
    </message>
</context>
<context>
    <name>FileFolderChooser</name>
    <message>
        <source>Select File or Folder</source>
        <translation>Datei oder Ordner auswählen</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Invalid Selection&lt;/span&gt;&lt;br&gt;You have chosen to erase operating system folder.
This is an invalid selection and can&apos;t be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Ungültige Auswahl&lt;/span&gt;&lt;br&gt;Sie haben einen Ordner des Betriebssystems zum Löschen gewählt.
Diese Auswahl ist ungültig und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Dateien suchen</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Vorgang abgeschlossen</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Löschübersicht</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Completed.</source>
        <translation>Vorgang zum Löschen des freien Speichers auf dem ausgewählten Volume abgeschlossen.</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Aborted.</source>
        <translation>Vorgang zum Löschen des freien Speichers auf dem ausgewählten Volume abgebrochen.</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Failed.</source>
        <translation>Vorgang zum Löschen des freien Speichers auf dem ausgewählten Volume fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Completed.</source>
        <translation>Vorgang zum Löschen der Daten auf dem ausgewählten Volume abgeschlossen.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Aborted.</source>
        <translation>Vorgang zum Löschen der Daten auf dem ausgewählten Volume abgebrochen.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Failed.</source>
        <translation>Vorgang zum Löschen der Daten auf dem ausgewählten Volume fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Erased Size</source>
        <translation>Gelöschte Größe</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Gesamtspeicher</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1: %2 not reached</source>
        <translation>%1: %2 nicht erreicht</translation>
    </message>
</context>
<context>
    <name>KestrovaDashBoardDlg</name>
    <message>
        <source>Kestrova File Eraser</source>
        <translation>Kestrova File Eraser</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>Dateien &amp; Ordner</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Vertrauliche, nicht mehr benötigte Dateien und Ordner sicher löschen.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Freien Speicher des gewählten Laufwerks löschen.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Spuren löschen, um Nutzungsspuren zu entfernen.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Löschberichte ansehen und herunterladen.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Erase of selected volume</source>
        <translation>Gewähltes Laufwerk löschen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Löschaufgaben planen.</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Mit Kestrova Cloud verbinden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>Möchten Sie die Anwendung wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>KestrovaFileEraser</name>
    <message>
        <source>Adding File/Folder...</source>
        <translation>Datei/Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation type="unfinished">Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Log directory does not exist. Create it?</source>
        <translation>Der Protokollordner existiert nicht. Soll er angelegt werden?</translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help manual at %1 could not be opened.</source>
        <translation>Das Handbuch unter %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; is not opened: only a web address or a PDF, HTML or CHM document in the program folder can be the help manual.</source>
        <translation>Das Handbuch „%1“ wird nicht geöffnet: Als Handbuch kann nur eine Webadresse oder ein PDF-, HTML- oder CHM-Dokument im Programmordner dienen.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; does not exist.</source>
        <translation>Das Handbuch „%1“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; could not be opened.</source>
        <translation>Das Handbuch „%1“ konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>KestrovaMain</name>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation>Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Update Kestrova File Eraser</source>
        <translation>Kestrova File Eraser aktualisieren</translation>
    </message>
    <message>
        <source> Erase Files &amp;&amp; Folders</source>
        <translation> Dateien &amp;&amp; Ordner</translation>
    </message>
    <message>
        <source> Erase Free Space</source>
        <translation> Freier Speicher</translation>
    </message>
    <message>
        <source> Erase Traces</source>
        <translation> Spuren löschen</translation>
    </message>
    <message>
        <source> Erase Volume</source>
        <translation> Laufwerk löschen</translation>
    </message>
    <message>
        <source> Schedule Erasure</source>
        <translation> Löschung planen</translation>
    </message>
    <message>
        <source> Reports</source>
        <translation> Berichte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>Dateien &amp; Ordner</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Vertrauliche, nicht mehr benötigte Dateien und Ordner sicher löschen.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Freien Speicher des gewählten Laufwerks löschen.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Erase traces to remove usage footprints.</source>
        <translation>Spuren löschen, um Nutzungsspuren zu entfernen.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Erase complete volume.</source>
        <translation>Gesamtes Laufwerk löschen.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Löschaufgaben planen.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Löschberichte ansehen und herunterladen.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Exit Application&lt;/span&gt;&lt;br&gt;Do you want to exit the application?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Programm beenden&lt;/span&gt;&lt;br&gt;Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Help Manual&lt;/span&gt;&lt;br&gt;%2</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Handbuch&lt;/span&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Application has all latest updates.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update-Assistent&lt;/span&gt;&lt;br&gt;Das Programm ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Could not check for updates: the update server could not be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update-Assistent&lt;/span&gt;&lt;br&gt;Die Suche nach Updates ist fehlgeschlagen: Der Update-Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Mit Kestrova Cloud verbinden</translation>
    </message>
    <message>
        <source>Connected to Kestrova Cloud</source>
        <translation>Mit Kestrova Cloud verbunden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Zum Löschen auswählen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume that is to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Kein Volume ausgewählt&lt;/span&gt;&lt;br&gt;Wählen Sie das Volume, das gelöscht werden soll.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume to proceed with free space erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Kein Volume ausgewählt&lt;/span&gt;&lt;br&gt;Wählen Sie ein Volume, um seinen freien Speicher zu löschen.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Data on %2 Will Be Lost&lt;/span&gt;&lt;br&gt;Everything on the volume %3 (%4) will be erased beyond recovery, also its file system. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Alle Daten auf %2 gehen verloren&lt;/span&gt;&lt;br&gt;Alles auf dem Volume %3 (%4) wird unwiederbringlich gelöscht, auch sein Dateisystem. Möchten Sie es löschen?</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the cloud account %2 will be deleted. Deleted files stay in the provider&apos;s deleted-files area as long as the provider keeps them. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Alle Dateien des Kontos werden gelöscht&lt;/span&gt;&lt;br&gt;Alles im Cloud-Konto %2 wird gelöscht. Gelöschte Dateien bleiben im Papierkorb des Anbieters, solange er sie aufbewahrt. Möchten Sie es löschen?</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Volume löschen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the Google Drive account %2 will be deleted permanently, without going to its trash, and cannot be restored. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Alle Dateien des Kontos werden gelöscht&lt;/span&gt;&lt;br&gt;Alles im Google-Drive-Konto %2 wird endgültig gelöscht, ohne Papierkorb, und ist nicht wiederherstellbar. Möchten Sie es löschen?</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>MainWipeThread</name>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoriert</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not enough memory to start the erasure; nothing was erased.</source>
        <translation>Nicht genügend Arbeitsspeicher, um die Löschung zu starten; es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Failed to insert data on cloud</source>
        <translation>Die Daten konnten nicht in der Cloud gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>MassageBoxDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Kestrova File Eraser</source>
        <translation>Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Please wait as this process will take several </source>
        <translation>Bitte warten Sie, dieser Vorgang dauert einige </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>Sekunden bis wenige Minuten </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Verstrichene Zeit: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB von  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB kopiert) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Übertragungsrate: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> KB/s </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>The update could not be downloaded or its signature did not pass the check. Nothing was started.</source>
        <translation>Das Update konnte nicht heruntergeladen werden oder seine Signatur hat die Prüfung nicht bestanden. Es wurde nichts gestartet.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was not started.</source>
        <translation>Das heruntergeladene Installationsprogramm hat die Prüfung nicht bestanden und wurde nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start Erasing Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIST 800-88 Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British HMG IS5 (3 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B.Schneier&apos;s algorithm (7 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canadian RCMP TSSIT OPS-II (4 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German Standard, VSITR (7 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NATO Standard(7 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo-random &amp; Zeroes (2 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfitzner algorithm (33 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peter Gutmann (35 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Random Zero (6 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOST R 50739-95</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoD 5220.22-M (3 Passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoD 5220.22-M ECE (7 Passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoD 5220.28-STD (7 Passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Army AR 380-19(3 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Air Force, AFSSI 5020 (3 passes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation type="unfinished">Keine Verifizierung</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation type="unfinished">Stichprobenverifizierung</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation type="unfinished">Vollständige Verifizierung</translation>
    </message>
    <message>
        <source>Unknown Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Pass</source>
        <translation>Schreibdurchgang</translation>
    </message>
    <message>
        <source>Write Passes</source>
        <translation>Schreibdurchgänge</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithm Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification</source>
        <translation type="unfinished">Verifizierung</translation>
    </message>
    <message>
        <source>Login Successful</source>
        <translation>Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account.</source>
        <translation>Sie haben sich erfolgreich bei Ihrem Cloud-Konto angemeldet.</translation>
    </message>
    <message>
        <source>Confirm Logout</source>
        <translation>Abmelden bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>Möchten Sie sich wirklich von Ihrem Cloud-Konto abmelden?</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>Upload abgeschlossen</translation>
    </message>
    <message>
        <source>Selected report uploaded successfully.</source>
        <translation>Der ausgewählte Bericht wurde hochgeladen.</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Upload fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to upload data. Please check your connection and try again.</source>
        <translation>Die Daten konnten nicht hochgeladen werden. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Thunderbird</source>
        <translation>Thunderbird</translation>
    </message>
    <message>
        <source>IncrediMail</source>
        <translation>IncrediMail</translation>
    </message>
    <message>
        <source>Eudora</source>
        <translation>Eudora</translation>
    </message>
    <message>
        <source>Pidgin</source>
        <translation>Pidgin</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Contact List</source>
        <translation>Kontaktliste</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>Nachrichtenverlauf</translation>
    </message>
    <message>
        <source>Received Files</source>
        <translation>Empfangene Dateien</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Login-Informationen</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Berichtseinstellungen</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Spuren löschen</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Freien Speicher löschen</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Dateien &amp; Ordner löschen</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Laufwerk löschen</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>Geplante Löschung</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Prozess-ID</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Gestartet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Newer processes</source>
        <translation>Neuere Prozesse</translation>
    </message>
    <message>
        <source>Older processes</source>
        <translation>Ältere Prozesse</translation>
    </message>
    <message>
        <source>The erasure records cannot be read from the database.</source>
        <translation>Die Löschprotokolle können nicht aus der Datenbank gelesen werden.</translation>
    </message>
    <message>
        <source>No erasure process was stored in this range.</source>
        <translation>In diesem Zeitraum wurde kein Löschvorgang gespeichert.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Als XML speichern</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show the report</source>
        <translation>Bericht anzeigen</translation>
    </message>
    <message>
        <source>%1 of %2 items erased</source>
        <translation>%1 von %2 Elementen gelöscht</translation>
    </message>
    <message>
        <source>%1-%2 of %3</source>
        <translation>%1-%2 von %3</translation>
    </message>
    <message>
        <source>Send this report to the cloud</source>
        <translation>Diesen Bericht in die Cloud senden</translation>
    </message>
    <message>
        <source>Log in to your cloud account to upload reports.</source>
        <translation>Melden Sie sich bei Ihrem Cloud-Konto an, um Berichte hochzuladen.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Als XML speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Report Preview: %1</source>
        <translation>Berichtsvorschau: %1</translation>
    </message>
    <message>
        <source>The report of %1 cannot be shown.&lt;br&gt;%2</source>
        <translation>Der Bericht von %1 kann nicht angezeigt werden.&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>ReportSaveDlg</name>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Enter a folder and a file name without \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>Geben Sie einen Ordner und einen Dateinamen ohne \ / : * ? &quot; &lt; &gt; | ein.</translation>
    </message>
    <message>
        <source>Writing the report...</source>
        <translation>Bericht wird geschrieben...</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>Der Bericht wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>Report Saved</source>
        <translation>Bericht gespeichert</translation>
    </message>
    <message>
        <source>The report was saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Bericht wurde gespeichert als&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Replace Report</source>
        <translation>Bericht ersetzen</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;exists already. Replace it?</source>
        <translation>Die Datei&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>Not saved: the file exists already.</source>
        <translation>Nicht gespeichert: Die Datei ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Nicht gespeichert.</translation>
    </message>
    <message>
        <source>Report Not Saved</source>
        <translation>Bericht nicht gespeichert</translation>
    </message>
    <message>
        <source>The report could not be saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</source>
        <translation>Der Bericht konnte nicht gespeichert werden als&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>ReportSetting</name>
    <message>
        <source>Report Settings</source>
        <translation>Berichtseinstellungen</translation>
    </message>
    <message>
        <source>Every report names the persons who erased and validated, and shows the header, the logo, the watermark and the signatures chosen here.</source>
        <translation>Jeder Bericht nennt die Personen, die gelöscht und geprüft haben, und zeigt die hier gewählte Kopfzeile, das Logo, das Wasserzeichen und die Unterschriften.</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>Löschende Person</translation>
    </message>
    <message>
        <source>Erasure person&apos;s department</source>
        <translation>Abteilung der löschenden Person</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Validator&apos;s department</source>
        <translation>Abteilung des Prüfers</translation>
    </message>
    <message>
        <source>Report header</source>
        <translation>Berichtskopf</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Unterschrift des Technikers</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Validator&apos;s signature</source>
        <translation>Unterschrift des Prüfers</translation>
    </message>
    <message>
        <source>Top logo</source>
        <translation>Logo oben</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>The settings are saved, but these pictures cannot be read; reports are made without them:&lt;br&gt;%1</source>
        <translation>Die Einstellungen sind gespeichert, aber diese Bilder können nicht gelesen werden; Berichte entstehen ohne sie:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <translation>%1 abgebrochen</translation>
    </message>
    <message>
        <source>%1 ignored</source>
        <translation>%1 übersprungen</translation>
    </message>
    <message>
        <source>%1 with another status</source>
        <translation>%1 mit anderem Status</translation>
    </message>
    <message>
        <source>The report folder &quot;%1&quot; could not be created: %2</source>
        <translation>Der Berichtsordner &quot;%1&quot; konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 more items are in the saved report.</source>
        <translation>Der gespeicherte Bericht enthält %1 weitere Elemente.</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Spuren löschen</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Freien Speicher löschen</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Dateien &amp; Ordner löschen</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Laufwerk löschen</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>Geplante Löschung</translation>
    </message>
    <message>
        <source>Desktop shell list</source>
        <translation>Liste der Desktop-Shell</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>process record %1, item records %2</source>
        <translation>Prozessdatensatz %1, Elementdatensätze %2</translation>
    </message>
    <message>
        <source>Erasure Report</source>
        <translation>Löschbericht</translation>
    </message>
    <message>
        <source>Process %1 · report written %2</source>
        <translation>Prozess %1 · Bericht erstellt %2</translation>
    </message>
    <message>
        <source>Erasure report of process %1</source>
        <translation>Löschbericht des Prozesses %1</translation>
    </message>
    <message>
        <source>digest %1</source>
        <translation>Prüfsumme %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Prozess</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Prozess-ID</translation>
    </message>
    <message>
        <source>Erasure type</source>
        <translation>Löschart</translation>
    </message>
    <message>
        <source>Process mode</source>
        <translation>Prozessmodus</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verifizierung</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Gestartet</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sent to the cloud</source>
        <translation>An die Cloud gesendet</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Not erased</source>
        <translation>Nicht gelöscht</translation>
    </message>
    <message>
        <source>Item records not erased</source>
        <translation>Nicht gelöschte Elementdatensätze</translation>
    </message>
    <message>
        <source>Bytes erased</source>
        <translation>Gelöschte Bytes</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computername</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>OS version</source>
        <translation>Betriebssystemversion</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Computer type</source>
        <translation>Computertyp</translation>
    </message>
    <message>
        <source>Erased with</source>
        <translation>Gelöscht mit</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Report digest (MD5)</source>
        <translation>Berichtsprüfsumme (MD5)</translation>
    </message>
    <message>
        <source>none recorded</source>
        <translation>nicht erfasst</translation>
    </message>
    <message>
        <source>Report date</source>
        <translation>Berichtsdatum</translation>
    </message>
    <message>
        <source>Not every item was erased: %1 of %2 items were not erased. Their status is listed below.</source>
        <translation>Nicht alle Elemente wurden gelöscht: %1 von %2 Elementen wurden nicht gelöscht. Ihr Status ist unten aufgeführt.</translation>
    </message>
    <message>
        <source>The process record and its item records do not agree (items, erased, not erased: %1 in the process record, %2 in the item records). The items are listed as stored.</source>
        <translation>Prozessdatensatz und Elementdatensätze stimmen nicht überein (Elemente, gelöscht, nicht gelöscht: %1 im Prozessdatensatz, %2 in den Elementdatensätzen). Die Elemente sind wie gespeichert aufgeführt.</translation>
    </message>
    <message>
        <source>The process was stopped before it ended.</source>
        <translation>Der Prozess wurde vor seinem Ende abgebrochen.</translation>
    </message>
    <message>
        <source>The records hold no digest for this process.</source>
        <translation>Die Datensätze enthalten keine Prüfsumme für diesen Prozess.</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>Löschende Person</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>The records hold no items for this process.</source>
        <translation>Die Datensätze enthalten keine Elemente für diesen Prozess.</translation>
    </message>
    <message>
        <source>Files, folders and other items</source>
        <translation>Dateien, Ordner und andere Elemente</translation>
    </message>
    <message>
        <source>Unused space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <translation>Größe (Bytes)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Unused space (bytes)</source>
        <translation>Freier Speicher (Bytes)</translation>
    </message>
    <message>
        <source>Erased (bytes)</source>
        <translation>Gelöscht (Bytes)</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektoren</translation>
    </message>
    <message>
        <source>Erased sectors</source>
        <translation>Gelöschte Sektoren</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;: %2</source>
        <translation>Der Bericht konnte nicht als &quot;%1&quot; gespeichert werden: %2</translation>
    </message>
    <message>
        <source>no file name is given.</source>
        <translation>es ist kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>der Ordner &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>es gibt einen Ordner dieses Namens.</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>eine Datei dieses Namens ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the report could not be written.</source>
        <translation>der Bericht konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>There is no database connection.</source>
        <translation>Es besteht keine Datenbankverbindung.</translation>
    </message>
    <message>
        <source>The process could not be read from the database: %1</source>
        <translation>Der Prozess konnte nicht aus der Datenbank gelesen werden: %1</translation>
    </message>
    <message>
        <source>The database holds no process &quot;%1&quot;.</source>
        <translation>Die Datenbank enthält keinen Prozess &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The item records could not be read from the database: %1</source>
        <translation>Die Elementdatensätze konnten nicht aus der Datenbank gelesen werden: %1</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>Der Bericht wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The item records of the process changed while the report was written; write it again.</source>
        <translation>Die Elementdatensätze des Prozesses haben sich während des Schreibens geändert; schreiben Sie den Bericht erneut.</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>the PDF document could not be started.</source>
        <translation>das PDF-Dokument konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>the pages of the report could not be counted.</source>
        <translation>die Seiten des Berichts konnten nicht gezählt werden.</translation>
    </message>
    <message>
        <source>the XML document could not be written.</source>
        <translation>das XML-Dokument konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Rescheduletask</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Schedule Now</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Aufgabe planen</translation>
    </message>
    <message>
        <source>Specify your preferences to schedule the task.</source>
        <translation>Legen Sie fest, wann die Aufgabe laufen soll.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Häufigkeit:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Ausführen:</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>Wiederholung:</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>Wochen am:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>Bei jedem Start</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Löschung planen</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>Planung erfolgreich</translation>
    </message>
    <message>
        <source>The task has been rescheduled successfully.</source>
        <translation>Die Aufgabe wurde neu geplant.</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>Programmpfad nicht gefunden.</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Ungültiges Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Select a valid Date/Time to schedule the task.</source>
        <translation>Wählen Sie ein gültiges Datum und eine gültige Uhrzeit für die Aufgabe.</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>Ungültiger Aufgabenname</translation>
    </message>
    <message>
        <source>This task&apos;s name is not one the program accepts.</source>
        <translation>Der Name dieser Aufgabe ist keiner, den das Programm annimmt.</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>Die Aufgabenplanung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The task was not rescheduled: %1</source>
        <translation>Die Aufgabe wurde nicht neu geplant: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ScheduleWipingWizard</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>Löschung planen</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Löschen läuft</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>Löschen läuft  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Pfad: </translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>Löschung planen</translation>
    </message>
    <message>
        <source>This page is not available yet.</source>
        <translation>Diese Seite ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>No Task Name</source>
        <translation>Kein Aufgabenname</translation>
    </message>
    <message>
        <source>Enter a task name to schedule your task.</source>
        <translation>Geben Sie einen Namen für die Aufgabe ein, um sie zu planen.</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Aufgabe auswählen</translation>
    </message>
    <message>
        <source>Please select any one task.</source>
        <translation>Bitte wählen Sie eine Aufgabe aus.</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Ausführen:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Choose items:</source>
        <translation>Elemente:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Häufigkeit:</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Existing Task</source>
        <translation>Vorhandene Aufgaben</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Aufgabenname:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>Wiederholung:</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>Wochen am:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>Dateien und Ordner</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Spuren löschen</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of traces created by applications, web browsers and operating system.</source>
        <translation>Erstellen und planen Sie eine Aufgabe, um Spuren von Anwendungen, Webbrowsern und Betriebssystem automatisch zu löschen.</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of data from specific paths.</source>
        <translation>Erstellen und planen Sie eine Aufgabe, um Daten an bestimmten Orten automatisch zu löschen.</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>Bei jedem Start</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Select Option:</source>
        <translation>Option wählen:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>Ungültiger Aufgabenname</translation>
    </message>
    <message>
        <source>A task name may hold letters, digits, blanks, &quot;_&quot;, &quot;-&quot; and &quot;.&quot; (not at its start or end), at most 200 characters, and may not be a device name such as CON or NUL.</source>
        <translation>Ein Aufgabenname darf Buchstaben, Ziffern, Leerzeichen, „_“, „-“ und „.“ (nicht am Anfang oder Ende) enthalten, höchstens 200 Zeichen lang und kein Gerätename wie CON oder NUL sein.</translation>
    </message>
    <message>
        <source>The name &quot;EraseTraces&quot; belongs to the traces task. Choose another name.</source>
        <translation>Der Name „EraseTraces“ gehört der Spurenaufgabe. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Aufgabenname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Staus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Next Run Time</source>
        <translation>Nächste Ausführung</translation>
    </message>
    <message>
        <source>Last Run Time</source>
        <translation>Letzte Ausführung</translation>
    </message>
    <message>
        <source>No task</source>
        <translation>Keine Aufgabe</translation>
    </message>
    <message>
        <source>No task file</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>A task file without a scheduled task: it never runs.</source>
        <translation>Eine Aufgabendatei ohne geplante Aufgabe: Sie wird nie ausgeführt.</translation>
    </message>
    <message>
        <source>A scheduled task without its task file: it erases nothing.</source>
        <translation>Eine geplante Aufgabe ohne ihre Aufgabendatei: Sie löscht nichts.</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Do you want to delete the selected tasks?</source>
        <translation>Möchten Sie die ausgewählten Aufgaben löschen?</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Nicht gelöscht</translation>
    </message>
    <message>
        <source>The task scheduler kept these tasks: %1</source>
        <translation>Die Aufgabenplanung hat diese Aufgaben behalten: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>Programmpfad nicht gefunden.</translation>
    </message>
    <message>
        <source>No Items Selected</source>
        <translation>Keine Elemente ausgewählt</translation>
    </message>
    <message>
        <source>Choose the files and folders the task erases with Browse.</source>
        <translation>Wählen Sie mit „Durchsuchen“ die Dateien und Ordner, die die Aufgabe löscht.</translation>
    </message>
    <message>
        <source>No Traces Selected</source>
        <translation>Keine Spuren ausgewählt</translation>
    </message>
    <message>
        <source>Select traces to schedule.</source>
        <translation>Wählen Sie die zu planenden Spuren aus.</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Ungültiges Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>A task that runs once needs a start in the future.</source>
        <translation>Eine einmalige Aufgabe braucht einen Beginn in der Zukunft.</translation>
    </message>
    <message>
        <source>Scheduling Error</source>
        <translation>Planungsfehler</translation>
    </message>
    <message>
        <source>The task file could not be written: %1</source>
        <translation>Die Aufgabendatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>Die Aufgabenplanung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The task was not created: %1</source>
        <translation>Die Aufgabe wurde nicht erstellt: %1</translation>
    </message>
    <message>
        <source>The task was created, but its power settings could not be set: %1</source>
        <translation>Die Aufgabe wurde erstellt, aber ihre Energieeinstellungen konnten nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>Planung erfolgreich</translation>
    </message>
    <message>
        <source>Task created and configured successfully.</source>
        <translation>Die Aufgabe wurde erstellt und eingerichtet.</translation>
    </message>
</context>
<context>
    <name>SearchResult</name>
    <message>
        <source>Find Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source> Folder</source>
        <translation> Ordner</translation>
    </message>
    <message>
        <source> File</source>
        <translation> Datei</translation>
    </message>
    <message>
        <source> Size</source>
        <translation> Größe</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Vorgang anhalten</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Stop Erasure&lt;/span&gt;&lt;br&gt;Do you want to stop the current process?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Löschen anhalten&lt;/span&gt;&lt;br&gt;Möchten Sie den laufenden Vorgang anhalten?</translation>
    </message>
    <message>
        <source>Select an item to erase.</source>
        <translation>Wählen Sie ein zu löschendes Element.</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Suchen &amp; Löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dateiname:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Mehrere Dateinamen durch „ ; “ (Semikolon) getrennt eingeben&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ort:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Ungültige Suchangaben.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File Name&lt;/span&gt;&lt;br&gt;Enter a file name you want to search for erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Kein Dateiname&lt;/span&gt;&lt;br&gt;Geben Sie einen Dateinamen ein, nach dem zum Löschen gesucht werden soll.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Wählen Sie den Ort, an dem gesucht werden soll.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Spuren löschen</translation>
    </message>
    <message>
        <source>Ignore File List</source>
        <translation>Ausschlussliste</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Löschoptionen</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Löschverfahren</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verifizierung</translation>
    </message>
    <message>
        <source>This panel is not available yet.</source>
        <translation>Dieser Bereich ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Remove Items</source>
        <translation>Einträge entfernen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>Keine Verifizierung</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Stichprobenverifizierung</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Vollständige Verifizierung</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Die Sprachänderung wird wirksam, sobald Sie die App neu starten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le changement de langue prendra effet une fois que vous aurez redémarré l&apos;application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il cambio della lingua avrà effetto una volta riavviata l&apos;app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El cambio de idioma surtirá efecto una vez que reinicies la aplicación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De taalwijziging wordt van kracht zodra u de app opnieuw opstart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>言語の変更はアプリを再起動すると有効になります.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language change will take effect once you restart the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file or folder cannot be reached now. It stays in the list.</source>
        <translation>Diese Datei oder dieser Ordner ist zurzeit nicht erreichbar. Der Eintrag bleibt in der Liste.</translation>
    </message>
    <message>
        <source>Add files and folders to the &apos;Ignore File List&apos;. These files and folders will not be 
erased.</source>
        <translation>Fügen Sie der Ausschlussliste Dateien und Ordner hinzu. Diese Dateien und Ordner werden nicht gelöscht.</translation>
    </message>
    <message>
        <source>Click &apos;Add&apos; button to add files to the list.</source>
        <translation>Klicken Sie auf „Hinzufügen“, um Dateien zur Liste hinzuzufügen.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;List Not Saved&lt;/span&gt;&lt;br&gt;The list of files and folders that are not erased could not be saved (%2). Your change stays in this window but does not take effect until the list can be saved.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Liste nicht gespeichert&lt;/span&gt;&lt;br&gt;Die Ausschlussliste konnte nicht gespeichert werden (%2). Ihre Änderung bleibt in diesem Fenster und wirkt, sobald die Liste gespeichert ist.</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (nicht verfügbar)</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      Anwendungsspuren     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Browserverlauf     </translation>
    </message>
    <message>
        <source>    System Traces     </source>
        <translation>    Systemspuren     </translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>Software Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>A new version of Kestrova File Eraser is available. </source>
        <translation>Eine neue Version von Kestrova File Eraser ist verfügbar. </translation>
    </message>
    <message>
        <source>A new major version of Kestrova File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>Eine neue Hauptversion von Kestrova File Eraser ist jetzt verfügbar. Möchten Sie auf die neue Version umsteigen?</translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <source>Software Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>An update of Kestrova File Eraser is available.</source>
        <translation>Ein Update von Kestrova File Eraser ist verfügbar.</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Kestrova File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Kestrova File Eraser wird gestartet...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Initializing Kestrova File Eraser...</source>
        <translation>Kestrova File Eraser wird gestartet...</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Records Not Stored&lt;/span&gt;&lt;br&gt;The erasure records database cannot be reached. Erasures are not recorded, and no reports can be made of them, until it can be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Datensätze werden nicht gespeichert&lt;/span&gt;&lt;br&gt;Die Datenbank der Löschprotokolle ist nicht erreichbar. Bis dahin werden Löschvorgänge nicht aufgezeichnet und keine Berichte erstellt.</translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Löschprotokolle</translation>
    </message>
</context>
<context>
    <name>TraceTickTrees</name>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selection Not Saved&lt;/span&gt;&lt;br&gt;The chosen traces could not be saved (%2). Erase Now and scheduled erasures still use the selection saved before.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Auswahl nicht gespeichert&lt;/span&gt;&lt;br&gt;Die gewählten Spuren konnten nicht gespeichert werden (%2). „Jetzt löschen“ und geplante Löschungen verwenden weiter die zuvor gespeicherte Auswahl.</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Spuren löschen</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Vorgang abgeschlossen</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Löschübersicht</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not Erased</source>
        <translation>Nicht gelöscht</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> entfernt</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 entfernt; %2 von %3 Elementen nicht gelöscht</translation>
    </message>
</context>
<context>
    <name>UpdateOfferDialog</name>
    <message>
        <source>Kestrova File Eraser</source>
        <translation>Kestrova File Eraser</translation>
    </message>
    <message>
        <source>New version details:&lt;br&gt;</source>
        <translation>Details zur neuen Version:&lt;br&gt;</translation>
    </message>
    <message>
        <source>New version details: </source>
        <translation>Details zur neuen Version: </translation>
    </message>
    <message>
        <source>Update: Kestrova File Eraser </source>
        <translation>Update: Kestrova File Eraser </translation>
    </message>
</context>
<context>
    <name>UpdateWizard</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Update </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Nach Updates suchen </translation>
    </message>
    <message>
        <source>&lt;p&gt;Click on &apos;Check for Updates&apos; below to check for new updates for &lt;/p&gt;&lt;p&gt;Kestrova File Eraser. An active internet connection is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicken Sie unten auf „Nach Updates suchen“, um nach neuen Updates für &lt;/p&gt;&lt;p&gt;Kestrova File Eraser zu suchen. Eine aktive Internetverbindung ist erforderlich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>Ihre Anwendung ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Could not check for updates: the update server could not be reached.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen: Der Update-Server ist nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Datenlöschung</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Löschen läuft</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Löschung abgeschlossen</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Complete</source>
        <translation>Löschung der Dateien und Ordner abgeschlossen</translation>
    </message>
    <message>
        <source>Selected files and folders have been erased.</source>
        <translation>Die ausgewählten Dateien und Ordner wurden gelöscht.</translation>
    </message>
    <message>
        <source>Traces Erasure Complete</source>
        <translation>Löschung der Spuren abgeschlossen</translation>
    </message>
    <message>
        <source>Traces have been erased. Restart your computer to allow changes to take effect.</source>
        <translation>Die Spuren wurden gelöscht. Starten Sie den Computer neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>Erasure Aborted</source>
        <translation>Löschung abgebrochen</translation>
    </message>
    <message>
        <source>Free Space of the selected volume aborted.</source>
        <translation>Löschen des freien Speichers auf dem ausgewählten Volume abgebrochen.</translation>
    </message>
    <message>
        <source>Free Space of the selected volume erased.</source>
        <translation>Der freie Speicher auf dem ausgewählten Volume wurde gelöscht.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Löschung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Free Space of the selected volume failed.</source>
        <translation>Löschen des freien Speichers auf dem ausgewählten Volume fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Selected volume has been aborted.</source>
        <translation>Löschen des ausgewählten Volumes abgebrochen.</translation>
    </message>
    <message>
        <source>Volume Erasure Complete</source>
        <translation>Löschung des Volumes abgeschlossen</translation>
    </message>
    <message>
        <source>Selected volume has been erased.</source>
        <translation>Das ausgewählte Volume wurde gelöscht.</translation>
    </message>
    <message>
        <source>Volume Erasure Failed</source>
        <translation>Löschung des Volumes fehlgeschlagen</translation>
    </message>
    <message>
        <source>Selected volume has been failed.</source>
        <translation>Löschen des ausgewählten Volumes fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Spuren werden gelöscht</translation>
    </message>
    <message>
        <source>Erasing Free Space</source>
        <translation>Freier Speicher wird gelöscht</translation>
    </message>
    <message>
        <source>Erasing Files &amp; Folders</source>
        <translation>Dateien und Ordner werden gelöscht</translation>
    </message>
    <message>
        <source>Erasing Volume</source>
        <translation>Volume wird gelöscht</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Löschung planen</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>Löschen läuft  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Pfad: </translation>
    </message>
    <message>
        <source>Erasing: </source>
        <translation>Wird gelöscht: </translation>
    </message>
    <message>
        <source>In Progress  [ %1% ]</source>
        <translation>Läuft  [ %1% ]</translation>
    </message>
    <message>
        <source>Stop Erasure</source>
        <translation>Löschung anhalten</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang anhalten?</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Vorgang anhalten</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Aborted</source>
        <translation>Löschung der Dateien und Ordner abgebrochen</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 items erased, %3 not erased.</source>
        <translation>Die Löschung wurde angehalten: %1 von %2 Elementen gelöscht, %3 nicht gelöscht.</translation>
    </message>
    <message>
        <source>Erasure Incomplete</source>
        <translation>Löschung unvollständig</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Incomplete</source>
        <translation>Löschung der Dateien und Ordner unvollständig</translation>
    </message>
    <message>
        <source>%1 of %2 items erased, %3 not erased. The result page shows which.</source>
        <translation>%1 von %2 Elementen gelöscht, %3 nicht gelöscht. Welche, zeigt die Ergebnisseite.</translation>
    </message>
    <message>
        <source>Traces Erasure Aborted</source>
        <translation>Löschung der Spuren abgebrochen</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 traces erased, %3 not erased.</source>
        <translation>Die Löschung wurde angehalten: %1 von %2 Spuren gelöscht, %3 nicht gelöscht.</translation>
    </message>
    <message>
        <source>Traces Erasure Incomplete</source>
        <translation>Löschung der Spuren unvollständig</translation>
    </message>
    <message>
        <source>%1 of %2 traces erased, %3 not erased. The result page shows which.</source>
        <translation>%1 von %2 Spuren gelöscht, %3 nicht gelöscht. Welche, zeigt die Ergebnisseite.</translation>
    </message>
</context>
</TS>
