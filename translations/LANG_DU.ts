<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>© Kestrova. All rights reserved.</source>
        <translation>© Kestrova. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Productinformatie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>OS:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Contact met support</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>Licentie bekijken</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contact met support</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>Even geduld</translation>
    </message>
</context>
<context>
    <name>ConnectCloud</name>
    <message>
        <source>The cloud login is not available yet.</source>
        <translation>Aanmelden bij de cloud is nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Niet verbonden</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>Database Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the erasure records database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every erasure is recorded in a MySQL/MariaDB database, from which erasure reports are made. Skip to erase without records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>127.0.0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use TLS and verify the server certificate (remote servers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the host, the user name and the password of the database server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database name may hold only letters, digits and &quot;_&quot; (at most 64).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database layer is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFolderChooser</name>
    <message>
        <source>Select File or Folder</source>
        <translation>Bestand of map selecteren</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Zoeken in:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Bestandstype:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Invalid Selection&lt;/span&gt;&lt;br&gt;You have chosen to erase operating system folder.
This is an invalid selection and can&apos;t be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Ongeldige selectie&lt;/span&gt;&lt;br&gt;U hebt een map van het besturingssysteem gekozen om te wissen.
Deze selectie is ongeldig en kan niet worden gewist.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Bestanden zoeken</translation>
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
        <translation>Over</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Handleiding openen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>Bestanden en mappen</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Wis gevoelige bestanden en mappen die u niet meer nodig hebt.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Wis de vrije ruimte van het gekozen volume.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Sporen</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Wis sporen om gebruikssporen te verwijderen.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporten</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Bekijk en download wisrapporten.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Erase of selected volume</source>
        <translation>Wissen van het gekozen volume</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plannen</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Plan wistaken.</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Verbinden met Kestrova Cloud</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>Weet u zeker dat u de toepassing wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>KestrovaFileEraser</name>
    <message>
        <source>Adding File/Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation type="unfinished">Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Log directory does not exist. Create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Akkoord</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Niet akkoord</translation>
    </message>
</context>
<context>
    <name>MainWipeThread</name>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to start the erasure; nothing was erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to insert data on cloud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MassageBoxDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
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
        <translation type="unfinished">Geen verificatie</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation type="unfinished">Steekproefverificatie</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation type="unfinished">Volledige verificatie</translation>
    </message>
    <message>
        <source>Unknown Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Passes</source>
        <translation type="unfinished"></translation>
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
        <source>Folder</source>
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
        <translation type="unfinished">Verificatie</translation>
    </message>
</context>
<context>
    <name>ScheduleWipingWizard</name>
    <message>
        <source>Schedule Erasure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Sporen wissen</translation>
    </message>
    <message>
        <source>Ignore File List</source>
        <translation>Uitsluitingslijst</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Wisopties</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Wismethode</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificatie</translation>
    </message>
    <message>
        <source>This panel is not available yet.</source>
        <translation>Dit paneel is nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Remove Items</source>
        <translation>Items verwijderen</translation>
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
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>Geen verificatie</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Steekproefverificatie</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Volledige verificatie</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Locatie</translation>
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
        <translation>Dit bestand of deze map is nu niet bereikbaar. Het blijft in de lijst.</translation>
    </message>
    <message>
        <source>Add files and folders to the &apos;Ignore File List&apos;. These files and folders will not be 
erased.</source>
        <translation>Voeg bestanden en mappen toe aan de &apos;Uitsluitingslijst&apos;. Deze bestanden en mappen worden niet gewist.</translation>
    </message>
    <message>
        <source>Click &apos;Add&apos; button to add files to the list.</source>
        <translation>Klik op &apos;Toevoegen&apos; om bestanden aan de lijst toe te voegen.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fout %1</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;List Not Saved&lt;/span&gt;&lt;br&gt;The list of files and folders that are not erased could not be saved (%2). Your change stays in this window but does not take effect until the list can be saved.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Lijst niet opgeslagen&lt;/span&gt;&lt;br&gt;De lijst met bestanden en mappen die niet worden gewist, kon niet worden opgeslagen (%2). Uw wijziging blijft in dit venster, maar werkt pas als de lijst kan worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (niet beschikbaar)</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Kestrova File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Kestrova File Eraser wordt gestart...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Initializing Kestrova File Eraser...</source>
        <translation>Kestrova File Eraser wordt gestart...</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Records Not Stored&lt;/span&gt;&lt;br&gt;The erasure records database cannot be reached. Erasures are not recorded, and no reports can be made of them, until it can be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Gegevens worden niet opgeslagen&lt;/span&gt;&lt;br&gt;De database met wisgegevens is niet bereikbaar. Wisbewerkingen worden niet vastgelegd en er kunnen geen rapporten van worden gemaakt tot de database weer bereikbaar is.</translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Wisgegevens</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected files and folders have been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traces Erasure Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traces have been erased. Restart your computer to allow changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasure Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space of the selected volume aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space of the selected volume erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space of the selected volume failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected volume has been aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Erasure Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected volume has been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Erasure Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected volume has been failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing Files &amp; Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Progress  [ %1% ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Erasure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 items erased, %3 not erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasure Incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 items erased, %3 not erased. The result page shows which.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traces Erasure Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 traces erased, %3 not erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traces Erasure Incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 traces erased, %3 not erased. The result page shows which.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
