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
    <name>CGoogleDriveAPI</name>
    <message>
        <source>token.json could be read by other users of this computer, so it was deleted unused. The token program must make it readable by you alone.</source>
        <translation>token.json kon door andere gebruikers van deze computer worden gelezen en is daarom ongebruikt verwijderd. Het tokenprogramma moet het bestand alleen voor u leesbaar maken.</translation>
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
        <translation>Controleren op updates...</translation>
    </message>
</context>
<context>
    <name>ConnectCloud</name>
    <message>
        <source>Connect to Cloud</source>
        <translation>Verbinden met de cloud</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Gebruikers-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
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
        <translation>wachtwoord</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ongeldige URL</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>U hebt een ongeldige web-URL ingevoerd. Verbinden met de cloud is mislukt.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Verbinding met de cloud</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Kan geen verbinding maken.</translation>
    </message>
    <message>
        <source>Either user ID or Password is not correct</source>
        <translation>Gebruikers-ID of wachtwoord is onjuist</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>Database Connection</source>
        <translation>Databaseverbinding</translation>
    </message>
    <message>
        <source>Connect to the erasure records database</source>
        <translation>Verbinding maken met de database met wisrecords</translation>
    </message>
    <message>
        <source>Every erasure is recorded in a MySQL/MariaDB database, from which erasure reports are made. Skip to erase without records.</source>
        <translation>Elke wisbewerking wordt vastgelegd in een MySQL/MariaDB-database, waaruit de wisrapporten worden gemaakt. Kies Overslaan om te wissen zonder vastlegging.</translation>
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
        <translation>Poort</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Database name</source>
        <translation>Databasenaam</translation>
    </message>
    <message>
        <source>Use TLS and verify the server certificate (remote servers)</source>
        <translation>TLS gebruiken en het servercertificaat controleren (externe servers)</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>CA-certificaat</translation>
    </message>
    <message>
        <source>system certificates</source>
        <translation>systeemcertificaten</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Enter the host, the user name and the password of the database server.</source>
        <translation>Voer de host, de gebruikersnaam en het wachtwoord van de databaseserver in.</translation>
    </message>
    <message>
        <source>The database name may hold only letters, digits and &quot;_&quot; (at most 64).</source>
        <translation>De databasenaam mag alleen letters, cijfers en &quot;_&quot; bevatten (hoogstens 64).</translation>
    </message>
    <message>
        <source>The database layer is not available.</source>
        <translation>De databaselaag is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>The database could not be opened: %1</source>
        <translation>De database kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbonden.</translation>
    </message>
</context>
<context>
    <name>DiskCardWidget</name>
    <message>
        <source>Cloud drives cannot be erased here.</source>
        <translation>Clouddrives kunnen hier niet worden gewist.</translation>
    </message>
    <message>
        <source>This drive is locked.</source>
        <translation>Dit station is vergrendeld.</translation>
    </message>
    <message>
        <source>This drive is not ready.</source>
        <translation>Dit station is niet gereed.</translation>
    </message>
    <message>
        <source>The system volume cannot be erased as a whole.</source>
        <translation>Het systeemvolume kan niet geheel worden gewist.</translation>
    </message>
    <message>
        <source>No raw access to this volume.</source>
        <translation>Geen directe toegang tot dit volume.</translation>
    </message>
    <message>
        <source>This drive is no longer connected.</source>
        <translation>Dit station is niet meer verbonden.</translation>
    </message>
    <message>
        <source>%1 reserved: not reachable</source>
        <translation>%1 reserve: onbereikbaar</translation>
    </message>
    <message>
        <source>The Google Drive sign-in program is not installed.</source>
        <translation>Aanmeldprogramma voor Google Drive ontbreekt.</translation>
    </message>
    <message>
        <source>Size not known</source>
        <translation>Grootte onbekend</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Bezig met downloaden...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Update gedownload</translation>
    </message>
    <message>
        <source>The update of Kestrova File Eraser was downloaded and its signature checked.</source>
        <translation>De update van Kestrova File Eraser is gedownload en de handtekening is gecontroleerd.</translation>
    </message>
    <message>
        <source>Click on OK to close Kestrova File Eraser and start the installer.</source>
        <translation>Klik op OK om Kestrova File Eraser te sluiten en het installatieprogramma te starten.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Bestanden en mappen wissen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add the files and folders that are to be erased. You can use the option &apos;Search &amp;amp; Erase&apos; to find and erase files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Voeg de bestanden en mappen toe die gewist moeten worden. Met de optie &apos;Cerca e cancella&apos; kunt u bestanden zoeken en wissen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Files/Folders to Erase</source>
        <translation>Te wissen bestanden/mappen toevoegen</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>or</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>Protected system locations inside this folder are left out: %n folder(s) or file(s) are not erased.</source>
        <translation>
            <numerusform>Beschermde systeemlocaties in deze map worden overgeslagen: %n map of bestand wordt niet gewist.</numerusform>
            <numerusform>Beschermde systeemlocaties in deze map worden overgeslagen: %n mappen of bestanden worden niet gewist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Item to Erase</source>
        <translation>Te wissen items kiezen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;File or Folder Not Found&lt;/span&gt;&lt;br&gt;%2 does not exist, so it was not added.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Bestand of map niet gevonden&lt;/span&gt;&lt;br&gt;%2 bestaat niet en is daarom niet toegevoegd.</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Records Found&lt;/span&gt;&lt;br&gt;No records matching with provided criteria found.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Geen resultaten&lt;/span&gt;&lt;br&gt;Er zijn geen items gevonden die aan de opgegeven criteria voldoen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Marked rows hold protected system locations: they are left out of the counts and are not erased.</source>
        <translation>Gemarkeerde rijen bevatten beschermde systeemlocaties: die worden niet meegeteld en niet gewist.</translation>
    </message>
    <message>
        <source>Some rows are on a file system that writes new blocks instead of overwriting (copy-on-write): what they hold may remain on the medium until the free space is erased, and they are not reported erased.</source>
        <translation>Sommige rijen staan op een bestandssysteem dat nieuwe blokken schrijft in plaats van te overschrijven (copy-on-write): hun inhoud kan op het medium blijven tot de vrije ruimte is gewist, en ze worden niet als gewist gemeld.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Add the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Geen bestand of map&lt;/span&gt;&lt;br&gt;Voeg de bestanden en mappen toe die gewist moeten worden.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Select the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Geen bestand of map&lt;/span&gt;&lt;br&gt;Selecteer de bestanden en mappen die gewist moeten worden.</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Bestand en map toevoegen</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Proces voltooid</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Overzicht van het wissen</translation>
    </message>
    <message>
        <source>No </source>
        <translation>Nr. </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Totale grootte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Proces afgebroken</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Proces mislukt</translation>
    </message>
    <message>
        <source>Not All Items Erased</source>
        <translation>Niet alle items gewist</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> verwijderd</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 verwijderd; %2 van %3 items niet gewist</translation>
    </message>
</context>
<context>
    <name>EraseSummary</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Deze pagina is nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sporen wissen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer items en klik op &quot;Nu wissen&quot; om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      Toepassingssporen     </translation>
    </message>
    <message>
        <source>     Browsing Activity     </source>
        <translation>     Surfgeschiedenis     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  Systeemsporen     </translation>
    </message>
    <message>
        <source>Erase traces created by applications, web browsers and operating system. This option removes the usage footprint from your computer.</source>
        <translation>Wis sporen die toepassingen, webbrowsers en het besturingssysteem achterlaten. Deze optie verwijdert de gebruikssporen van uw computer.</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Vrije ruimte wissen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wis de vrije ruimte van uw volumes om verwijderde gegevens definitief te verwijderen. Bestaande gegevens op het volume blijven onaangetast. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 Free of %2</source>
        <translation>%1 vrij van %2</translation>
    </message>
</context>
<context>
    <name>EraseVolume</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Volume wissen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase all data permanently in the selected volume. Backup any important files before performing erasure. The operating system files remain intact even if you select the boot volume for erasure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wis alle gegevens op het geselecteerde volume definitief. Maak een back-up van belangrijke bestanden voordat u wist. De bestanden van het besturingssysteem blijven behouden, ook als u het opstartvolume kiest.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>Bevestigen om door te gaan</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Wissen bevestigen</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>Deze actie wist de geselecteerde gegevens definitief.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>To be erased: everything on volume %1, %2.</source>
        <translation>Wordt gewist: alles op volume %1, %2.</translation>
    </message>
    <message>
        <source>To be erased: the free space of %1, %2 of %3.</source>
        <translation>Wordt gewist: de vrije ruimte van %1, %2 van %3.</translation>
    </message>
    <message>
        <source>To be erased: 1 item, %1.</source>
        <translation>Wordt gewist: 1 item, %1.</translation>
    </message>
    <message>
        <source>To be erased: %1 items, %2.</source>
        <translation>Worden gewist: %1 items, %2.</translation>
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
    <name>FreeSpaceSummary</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Proces voltooid</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Overzicht van het wissen</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Completed.</source>
        <translation>Proces voor het wissen van de vrije ruimte van het geselecteerde volume voltooid.</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Aborted.</source>
        <translation>Proces voor het wissen van de vrije ruimte van het geselecteerde volume afgebroken.</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Failed.</source>
        <translation>Proces voor het wissen van de vrije ruimte van het geselecteerde volume mislukt.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Completed.</source>
        <translation>Proces voor het wissen van de gegevens van het geselecteerde volume voltooid.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Aborted.</source>
        <translation>Proces voor het wissen van de gegevens van het geselecteerde volume afgebroken.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Failed.</source>
        <translation>Proces voor het wissen van de gegevens van het geselecteerde volume mislukt.</translation>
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
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>Erased Size</source>
        <translation>Gewiste grootte</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Totale ruimte</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Totale grootte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Proces afgebroken</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Proces mislukt</translation>
    </message>
    <message>
        <source>%1: %2 not reached</source>
        <translation>%1: %2 niet bereikt</translation>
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
        <translation>Bestand/map toevoegen...</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation type="unfinished">Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Log directory does not exist. Create it?</source>
        <translation>De logmap bestaat niet. Aanmaken?</translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help manual at %1 could not be opened.</source>
        <translation>De handleiding op %1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; is not opened: only a web address or a PDF, HTML or CHM document in the program folder can be the help manual.</source>
        <translation>De handleiding ‘%1’ wordt niet geopend: alleen een webadres of een PDF-, HTML- of CHM-document in de programmamap kan de handleiding zijn.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; does not exist.</source>
        <translation>De handleiding ‘%1’ bestaat niet.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; could not be opened.</source>
        <translation>De handleiding ‘%1’ kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>KestrovaMain</name>
    <message>
        <source>MainWindow</source>
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation>Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Handleiding openen</translation>
    </message>
    <message>
        <source>Update Kestrova File Eraser</source>
        <translation>Kestrova File Eraser bijwerken</translation>
    </message>
    <message>
        <source> Erase Files &amp;&amp; Folders</source>
        <translation> Bestanden &amp;&amp; mappen</translation>
    </message>
    <message>
        <source> Erase Free Space</source>
        <translation> Vrije ruimte wissen</translation>
    </message>
    <message>
        <source> Erase Traces</source>
        <translation> Sporen wissen</translation>
    </message>
    <message>
        <source> Erase Volume</source>
        <translation> Volume wissen</translation>
    </message>
    <message>
        <source> Schedule Erasure</source>
        <translation> Wissen plannen</translation>
    </message>
    <message>
        <source> Reports</source>
        <translation> Rapporten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Nu wissen</translation>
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
        <source>Erase traces to remove usage footprints.</source>
        <translation>Wis sporen om gebruikssporen te verwijderen.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Erase complete volume.</source>
        <translation>Het volledige volume wissen.</translation>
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
        <source>Reports</source>
        <translation>Rapporten</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Bekijk en download wisrapporten.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Exit Application&lt;/span&gt;&lt;br&gt;Do you want to exit the application?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Toepassing afsluiten&lt;/span&gt;&lt;br&gt;Wilt u de toepassing afsluiten?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Help Manual&lt;/span&gt;&lt;br&gt;%2</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Handleiding&lt;/span&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Application has all latest updates.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update-wizard&lt;/span&gt;&lt;br&gt;De toepassing is volledig bijgewerkt.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Could not check for updates: the update server could not be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Updatewizard&lt;/span&gt;&lt;br&gt;Kan niet op updates controleren: de updateserver is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Verbinden met Kestrova Cloud</translation>
    </message>
    <message>
        <source>Connected to Kestrova Cloud</source>
        <translation>Verbonden met Kestrova Cloud</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Selecteren om te wissen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume that is to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Geen volume geselecteerd&lt;/span&gt;&lt;br&gt;Selecteer het volume dat gewist moet worden.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume to proceed with free space erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Geen volume geselecteerd&lt;/span&gt;&lt;br&gt;Selecteer een volume om de vrije ruimte te wissen.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Data on %2 Will Be Lost&lt;/span&gt;&lt;br&gt;Everything on the volume %3 (%4) will be erased beyond recovery, also its file system. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Alle gegevens op %2 gaan verloren&lt;/span&gt;&lt;br&gt;Alles op het volume %3 (%4) wordt onherstelbaar gewist, ook het bestandssysteem. Wilt u het wissen?</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the cloud account %2 will be deleted. Deleted files stay in the provider&apos;s deleted-files area as long as the provider keeps them. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Alle bestanden van het account worden verwijderd&lt;/span&gt;&lt;br&gt;Alles in het cloudaccount %2 wordt verwijderd. Verwijderde bestanden blijven in de prullenbak van de aanbieder zolang die ze bewaart. Wilt u het wissen?</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Volume wissen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the Google Drive account %2 will be deleted permanently, without going to its trash, and cannot be restored. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Alle bestanden van het account worden verwijderd&lt;/span&gt;&lt;br&gt;Alles in het Google Drive-account %2 wordt definitief verwijderd, zonder prullenbak, en kan niet worden hersteld. Wilt u het wissen?</translation>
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
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Genegeerd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Not enough memory to start the erasure; nothing was erased.</source>
        <translation>Onvoldoende geheugen om het wissen te starten; er is niets gewist.</translation>
    </message>
    <message>
        <source>Failed to insert data on cloud</source>
        <translation>De gegevens konden niet in de cloud worden opgeslagen.</translation>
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
    <name>QDownloadApp</name>
    <message>
        <source>Kestrova File Eraser</source>
        <translation>Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Please wait as this process will take several </source>
        <translation>Even geduld, dit duurt enkele </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>seconden tot enkele minuten </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Verstreken tijd: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB van  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB gekopieerd) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Overdrachtssnelheid: </translation>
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
        <translation>De update kon niet worden gedownload of de handtekening heeft de controle niet doorstaan. Er is niets gestart.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was not started.</source>
        <translation>Het gedownloade installatieprogramma heeft de controle niet doorstaan en is niet gestart.</translation>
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
        <translation>schrijfronde</translation>
    </message>
    <message>
        <source>Write Passes</source>
        <translation>schrijfrondes</translation>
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
        <translation type="unfinished">Verificatie</translation>
    </message>
    <message>
        <source>Login Successful</source>
        <translation>Aanmelden gelukt</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account.</source>
        <translation>U bent aangemeld bij uw cloudaccount.</translation>
    </message>
    <message>
        <source>Confirm Logout</source>
        <translation>Afmelden bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>Weet u zeker dat u zich wilt afmelden bij uw cloudaccount?</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>Uploaden voltooid</translation>
    </message>
    <message>
        <source>Selected report uploaded successfully.</source>
        <translation>Het geselecteerde rapport is geüpload.</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Uploaden mislukt</translation>
    </message>
    <message>
        <source>Failed to upload data. Please check your connection and try again.</source>
        <translation>Uploaden van de gegevens is mislukt. Controleer uw verbinding en probeer het opnieuw.</translation>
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
        <translation>Contactenlijst</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>Berichtgeschiedenis</translation>
    </message>
    <message>
        <source>Received Files</source>
        <translation>Ontvangen bestanden</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Inloggegevens</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Rapportinstellingen</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Sporen wissen</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Vrije ruimte wissen</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Bestanden en mappen wissen</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Volume wissen</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>Geplande wissing</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle typen</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Proces-ID</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Gestart</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Gewist</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Newer processes</source>
        <translation>Nieuwere processen</translation>
    </message>
    <message>
        <source>Older processes</source>
        <translation>Oudere processen</translation>
    </message>
    <message>
        <source>The erasure records cannot be read from the database.</source>
        <translation>De wisgegevens kunnen niet uit de database worden gelezen.</translation>
    </message>
    <message>
        <source>No erasure process was stored in this range.</source>
        <translation>In deze periode is geen wisproces opgeslagen.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Opslaan als XML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Show the report</source>
        <translation>Rapport tonen</translation>
    </message>
    <message>
        <source>%1 of %2 items erased</source>
        <translation>%1 van %2 items gewist</translation>
    </message>
    <message>
        <source>%1-%2 of %3</source>
        <translation>%1-%2 van %3</translation>
    </message>
    <message>
        <source>Send this report to the cloud</source>
        <translation>Dit rapport naar de cloud sturen</translation>
    </message>
    <message>
        <source>Log in to your cloud account to upload reports.</source>
        <translation>Meld u aan bij uw cloudaccount om rapporten te uploaden.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Rapportvoorbeeld</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Opslaan als XML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Report Preview: %1</source>
        <translation>Rapportvoorbeeld: %1</translation>
    </message>
    <message>
        <source>The report of %1 cannot be shown.&lt;br&gt;%2</source>
        <translation>Het rapport van %1 kan niet worden getoond.&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>ReportSaveDlg</name>
    <message>
        <source>Save Report</source>
        <translation>Rapport opslaan</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformaat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>Proces %1</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Enter a folder and a file name without \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>Geef een map en een bestandsnaam zonder \ / : * ? &quot; &lt; &gt; | op.</translation>
    </message>
    <message>
        <source>Writing the report...</source>
        <translation>Rapport wordt geschreven...</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>Het rapport is gestopt.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Report Saved</source>
        <translation>Rapport opgeslagen</translation>
    </message>
    <message>
        <source>The report was saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Het rapport is opgeslagen als&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Replace Report</source>
        <translation>Rapport vervangen</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;exists already. Replace it?</source>
        <translation>Het bestand&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Not saved: the file exists already.</source>
        <translation>Niet opgeslagen: het bestand bestaat al.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Niet opgeslagen.</translation>
    </message>
    <message>
        <source>Report Not Saved</source>
        <translation>Rapport niet opgeslagen</translation>
    </message>
    <message>
        <source>The report could not be saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</source>
        <translation>Het rapport kon niet worden opgeslagen als&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Bezig met stoppen...</translation>
    </message>
</context>
<context>
    <name>ReportSetting</name>
    <message>
        <source>Report Settings</source>
        <translation>Rapportinstellingen</translation>
    </message>
    <message>
        <source>Every report names the persons who erased and validated, and shows the header, the logo, the watermark and the signatures chosen here.</source>
        <translation>Elk rapport noemt de personen die wisten en valideerden, en toont de koptekst, het logo, het watermerk en de handtekeningen die hier zijn gekozen.</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>Wisser</translation>
    </message>
    <message>
        <source>Erasure person&apos;s department</source>
        <translation>Afdeling van de wisser</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validator</translation>
    </message>
    <message>
        <source>Validator&apos;s department</source>
        <translation>Afdeling van de validator</translation>
    </message>
    <message>
        <source>Report header</source>
        <translation>Rapportkop</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Handtekening technicus</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Validator&apos;s signature</source>
        <translation>Handtekening validator</translation>
    </message>
    <message>
        <source>Top logo</source>
        <translation>Logo bovenaan</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Watermerk</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Geen afbeelding</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>The settings are saved, but these pictures cannot be read; reports are made without them:&lt;br&gt;%1</source>
        <translation>De instellingen zijn opgeslagen, maar deze afbeeldingen kunnen niet worden gelezen; rapporten worden zonder ze gemaakt:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>%1 failed</source>
        <translation>%1 mislukt</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <translation>%1 afgebroken</translation>
    </message>
    <message>
        <source>%1 ignored</source>
        <translation>%1 overgeslagen</translation>
    </message>
    <message>
        <source>%1 with another status</source>
        <translation>%1 met een andere status</translation>
    </message>
    <message>
        <source>The report folder &quot;%1&quot; could not be created: %2</source>
        <translation>De rapportmap &quot;%1&quot; kon niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>%1 more items are in the saved report.</source>
        <translation>Het opgeslagen rapport bevat nog %1 items.</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Sporen wissen</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Vrije ruimte wissen</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Bestanden en mappen wissen</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Volume wissen</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>Geplande wissing</translation>
    </message>
    <message>
        <source>Desktop shell list</source>
        <translation>Lijst van de bureaubladshell</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Gepland</translation>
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
        <source>not readable</source>
        <translation>niet leesbaar</translation>
    </message>
    <message>
        <source>process record %1, item records %2</source>
        <translation>procesgegevens %1, itemgegevens %2</translation>
    </message>
    <message>
        <source>Erasure Report</source>
        <translation>Wisrapport</translation>
    </message>
    <message>
        <source>Process %1 · report written %2</source>
        <translation>Proces %1 · rapport geschreven op %2</translation>
    </message>
    <message>
        <source>Erasure report of process %1</source>
        <translation>Wisrapport van proces %1</translation>
    </message>
    <message>
        <source>digest %1</source>
        <translation>digest %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Proces</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>Proces-ID</translation>
    </message>
    <message>
        <source>Erasure type</source>
        <translation>Type wissing</translation>
    </message>
    <message>
        <source>Process mode</source>
        <translation>Procesmodus</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificatie</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Gestart</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beëindigd</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sent to the cloud</source>
        <translation>Naar de cloud verzonden</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Gewist</translation>
    </message>
    <message>
        <source>Not erased</source>
        <translation>Niet gewist</translation>
    </message>
    <message>
        <source>Item records not erased</source>
        <translation>Niet gewiste itemgegevens</translation>
    </message>
    <message>
        <source>Bytes erased</source>
        <translation>Gewiste bytes</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computernaam</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>OS version</source>
        <translation>Versie besturingssysteem</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>Computer type</source>
        <translation>Type computer</translation>
    </message>
    <message>
        <source>Erased with</source>
        <translation>Gewist met</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registratie</translation>
    </message>
    <message>
        <source>Report digest (MD5)</source>
        <translation>Rapportdigest (MD5)</translation>
    </message>
    <message>
        <source>none recorded</source>
        <translation>niet geregistreerd</translation>
    </message>
    <message>
        <source>Report date</source>
        <translation>Rapportdatum</translation>
    </message>
    <message>
        <source>Not every item was erased: %1 of %2 items were not erased. Their status is listed below.</source>
        <translation>Niet alle items zijn gewist: %1 van %2 items zijn niet gewist. Hun status staat hieronder.</translation>
    </message>
    <message>
        <source>The process record and its item records do not agree (items, erased, not erased: %1 in the process record, %2 in the item records). The items are listed as stored.</source>
        <translation>De procesgegevens en de itemgegevens komen niet overeen (items, gewist, niet gewist: %1 in de procesgegevens, %2 in de itemgegevens). De items staan vermeld zoals opgeslagen.</translation>
    </message>
    <message>
        <source>The process was stopped before it ended.</source>
        <translation>Het proces is gestopt voordat het klaar was.</translation>
    </message>
    <message>
        <source>The records hold no digest for this process.</source>
        <translation>De gegevens bevatten geen digest voor dit proces.</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Aftekening</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>Wisser</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validator</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Handtekening</translation>
    </message>
    <message>
        <source>The records hold no items for this process.</source>
        <translation>De gegevens bevatten geen items voor dit proces.</translation>
    </message>
    <message>
        <source>Files, folders and other items</source>
        <translation>Bestanden, mappen en andere items</translation>
    </message>
    <message>
        <source>Unused space</source>
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <translation>Grootte (bytes)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Unused space (bytes)</source>
        <translation>Vrije ruimte (bytes)</translation>
    </message>
    <message>
        <source>Erased (bytes)</source>
        <translation>Gewist (bytes)</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Bestandssysteem</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectoren</translation>
    </message>
    <message>
        <source>Erased sectors</source>
        <translation>Gewiste sectoren</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fout %1</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;: %2</source>
        <translation>Het rapport kon niet worden opgeslagen als &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no file name is given.</source>
        <translation>er is geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>de map &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>er bestaat een map met die naam.</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>er bestaat al een bestand met die naam.</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>er is niets geschreven.</translation>
    </message>
    <message>
        <source>the report could not be written.</source>
        <translation>het rapport kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>There is no database connection.</source>
        <translation>Er is geen databaseverbinding.</translation>
    </message>
    <message>
        <source>The process could not be read from the database: %1</source>
        <translation>Het proces kon niet uit de database worden gelezen: %1</translation>
    </message>
    <message>
        <source>The database holds no process &quot;%1&quot;.</source>
        <translation>De database bevat geen proces &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The item records could not be read from the database: %1</source>
        <translation>De itemgegevens konden niet uit de database worden gelezen: %1</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>Het rapport is gestopt.</translation>
    </message>
    <message>
        <source>The item records of the process changed while the report was written; write it again.</source>
        <translation>De itemgegevens van het proces zijn gewijzigd tijdens het schrijven; schrijf het rapport opnieuw.</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>Proces %1</translation>
    </message>
    <message>
        <source>the PDF document could not be started.</source>
        <translation>het PDF-document kon niet worden gestart.</translation>
    </message>
    <message>
        <source>the pages of the report could not be counted.</source>
        <translation>de pagina&apos;s van het rapport konden niet worden geteld.</translation>
    </message>
    <message>
        <source>the XML document could not be written.</source>
        <translation>het XML-document kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>Rescheduletask</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Schedule Now</source>
        <translation>Inplannen</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Taak inplannen</translation>
    </message>
    <message>
        <source>Specify your preferences to schedule the task.</source>
        <translation>Geef aan wanneer de taak moet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequentie:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Uitvoeren:</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>Herhaling:</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>Elke:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>weken op:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>Bij elke start</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Wissen inplannen</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>Planning geslaagd</translation>
    </message>
    <message>
        <source>The task has been rescheduled successfully.</source>
        <translation>De taak is opnieuw ingepland.</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>Pad van het programma niet gevonden.</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Ongeldige datum/tijd</translation>
    </message>
    <message>
        <source>Select a valid Date/Time to schedule the task.</source>
        <translation>Kies een geldige datum en tijd om de taak in te plannen.</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>Ongeldige taaknaam</translation>
    </message>
    <message>
        <source>This task&apos;s name is not one the program accepts.</source>
        <translation>De naam van deze taak is geen naam die het programma aanvaardt.</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>De taakplanner kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The task was not rescheduled: %1</source>
        <translation>De taak is niet opnieuw ingepland: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>ScheduleWipingWizard</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>Wissen plannen</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Wissen bezig</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>Wissen bezig  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Pad: </translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>Wissen plannen</translation>
    </message>
    <message>
        <source>This page is not available yet.</source>
        <translation>Deze pagina is nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>No Task Name</source>
        <translation>Geen taaknaam</translation>
    </message>
    <message>
        <source>Enter a task name to schedule your task.</source>
        <translation>Voer een taaknaam in om uw taak te plannen.</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Taak selecteren</translation>
    </message>
    <message>
        <source>Please select any one task.</source>
        <translation>Selecteer één taak.</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Uitvoeren:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Choose items:</source>
        <translation>Items kiezen:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequentie:</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nieuwe taak</translation>
    </message>
    <message>
        <source>Existing Task</source>
        <translation>Bestaande taken</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Taaknaam:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>Herhaling:</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>Elke:</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>weken op:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>Bestanden en mappen</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Sporen wissen</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of traces created by applications, web browsers and operating system.</source>
        <translation>Maak een taak en plan die in om sporen van toepassingen, webbrowsers en het besturingssysteem automatisch te wissen.</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of data from specific paths.</source>
        <translation>Maak een taak en plan die in om gegevens op bepaalde locaties automatisch te wissen.</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>Bij elke start</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Select Option:</source>
        <translation>Kies een optie:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Laatst gewijzigd</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>Ongeldige taaknaam</translation>
    </message>
    <message>
        <source>A task name may hold letters, digits, blanks, &quot;_&quot;, &quot;-&quot; and &quot;.&quot; (not at its start or end), at most 200 characters, and may not be a device name such as CON or NUL.</source>
        <translation>Een taaknaam mag letters, cijfers, spaties, &quot;_&quot;, &quot;-&quot; en &quot;.&quot; (niet aan het begin of eind) bevatten, hoogstens 200 tekens, en geen apparaatnaam zoals CON of NUL zijn.</translation>
    </message>
    <message>
        <source>The name &quot;EraseTraces&quot; belongs to the traces task. Choose another name.</source>
        <translation>De naam &quot;EraseTraces&quot; hoort bij de sporentaak. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Taaknaam</translation>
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
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Next Run Time</source>
        <translation>Volgende uitvoering</translation>
    </message>
    <message>
        <source>Last Run Time</source>
        <translation>Laatste uitvoering</translation>
    </message>
    <message>
        <source>No task</source>
        <translation>Geen taak</translation>
    </message>
    <message>
        <source>No task file</source>
        <translation>Geen bestand</translation>
    </message>
    <message>
        <source>A task file without a scheduled task: it never runs.</source>
        <translation>Een taakbestand zonder geplande taak: het wordt nooit uitgevoerd.</translation>
    </message>
    <message>
        <source>A scheduled task without its task file: it erases nothing.</source>
        <translation>Een geplande taak zonder taakbestand: ze wist niets.</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Selectie verwijderen</translation>
    </message>
    <message>
        <source>Do you want to delete the selected tasks?</source>
        <translation>Wilt u de geselecteerde taken verwijderen?</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Niet verwijderd</translation>
    </message>
    <message>
        <source>The task scheduler kept these tasks: %1</source>
        <translation>De taakplanner heeft deze taken behouden: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>Pad van het programma niet gevonden.</translation>
    </message>
    <message>
        <source>No Items Selected</source>
        <translation>Geen items gekozen</translation>
    </message>
    <message>
        <source>Choose the files and folders the task erases with Browse.</source>
        <translation>Kies met Bladeren de bestanden en mappen die de taak wist.</translation>
    </message>
    <message>
        <source>No Traces Selected</source>
        <translation>Geen sporen geselecteerd</translation>
    </message>
    <message>
        <source>Select traces to schedule.</source>
        <translation>Selecteer de sporen die u wilt inplannen.</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Ongeldige datum/tijd</translation>
    </message>
    <message>
        <source>A task that runs once needs a start in the future.</source>
        <translation>Een eenmalige taak heeft een begin in de toekomst nodig.</translation>
    </message>
    <message>
        <source>Scheduling Error</source>
        <translation>Planningsfout</translation>
    </message>
    <message>
        <source>The task file could not be written: %1</source>
        <translation>Het taakbestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>De taakplanner kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The task was not created: %1</source>
        <translation>De taak is niet gemaakt: %1</translation>
    </message>
    <message>
        <source>The task was created, but its power settings could not be set: %1</source>
        <translation>De taak is gemaakt, maar de energie-instellingen konden niet worden ingesteld: %1</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>Planning geslaagd</translation>
    </message>
    <message>
        <source>Task created and configured successfully.</source>
        <translation>De taak is gemaakt en ingesteld.</translation>
    </message>
</context>
<context>
    <name>SearchResult</name>
    <message>
        <source>Find Results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source> Folder</source>
        <translation> Map</translation>
    </message>
    <message>
        <source> File</source>
        <translation> Bestand</translation>
    </message>
    <message>
        <source> Size</source>
        <translation> Grootte</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Proces stoppen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Stop Erasure&lt;/span&gt;&lt;br&gt;Do you want to stop the current process?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Wissen stoppen&lt;/span&gt;&lt;br&gt;Wilt u het lopende proces stoppen?</translation>
    </message>
    <message>
        <source>Select an item to erase.</source>
        <translation>Selecteer een item om te wissen.</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bestandsnaam:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Scheid meerdere bestandsnamen met &apos; ; &apos; (puntkomma)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Locatie:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Ongeldige zoekcriteria.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File Name&lt;/span&gt;&lt;br&gt;Enter a file name you want to search for erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Geen bestandsnaam&lt;/span&gt;&lt;br&gt;Voer een bestandsnaam in waarnaar gezocht moet worden om te wissen.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Kies de locatie waarin gezocht moet worden.</translation>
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
    <message>
        <source>      Application Traces     </source>
        <translation>      Toepassingssporen     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Surfgeschiedenis     </translation>
    </message>
    <message>
        <source>    System Traces     </source>
        <translation>    Systeemsporen     </translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>A new version of Kestrova File Eraser is available. </source>
        <translation>Er is een nieuwe versie van Kestrova File Eraser beschikbaar. </translation>
    </message>
    <message>
        <source>A new major version of Kestrova File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>Er is nu een nieuwe hoofdversie van Kestrova File Eraser beschikbaar. Wilt u upgraden naar de nieuwe versie?</translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>An update of Kestrova File Eraser is available.</source>
        <translation>Er is een update van Kestrova File Eraser beschikbaar.</translation>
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
    <name>TraceTickTrees</name>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selection Not Saved&lt;/span&gt;&lt;br&gt;The chosen traces could not be saved (%2). Erase Now and scheduled erasures still use the selection saved before.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selectie niet opgeslagen&lt;/span&gt;&lt;br&gt;De gekozen sporen konden niet worden opgeslagen (%2). Nu wissen en geplande wisacties gebruiken nog de eerder opgeslagen selectie.</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Sporen wissen</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Proces voltooid</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Overzicht van het wissen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Totale grootte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not Erased</source>
        <translation>Niet gewist</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Niets gevonden</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> verwijderd</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 verwijderd; %2 van %3 items niet gewist</translation>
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
        <translation>Nieuwe versiedetails:&lt;br&gt;</translation>
    </message>
    <message>
        <source>New version details: </source>
        <translation>Nieuwe versiedetails: </translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Update </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Controleren op updates </translation>
    </message>
    <message>
        <source>&lt;p&gt;Click on &apos;Check for Updates&apos; below to check for new updates for &lt;/p&gt;&lt;p&gt;Kestrova File Eraser. An active internet connection is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klik hieronder op &apos;Controleren op updates&apos; om te controleren op nieuwe updates voor &lt;/p&gt;&lt;p&gt;Kestrova File Eraser. Een actieve internetverbinding is vereist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>Uw toepassing heeft alle nieuwste updates</translation>
    </message>
    <message>
        <source>Could not check for updates: the update server could not be reached.</source>
        <translation>Kan niet op updates controleren: de updateserver is niet bereikbaar.</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Gegevens wissen</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Wissen bezig</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Wissen voltooid</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Complete</source>
        <translation>Wissen van bestanden en mappen voltooid</translation>
    </message>
    <message>
        <source>Selected files and folders have been erased.</source>
        <translation>De geselecteerde bestanden en mappen zijn gewist.</translation>
    </message>
    <message>
        <source>Traces Erasure Complete</source>
        <translation>Wissen van sporen voltooid</translation>
    </message>
    <message>
        <source>Traces have been erased. Restart your computer to allow changes to take effect.</source>
        <translation>De sporen zijn gewist. Start de computer opnieuw op om de wijzigingen door te voeren.</translation>
    </message>
    <message>
        <source>Erasure Aborted</source>
        <translation>Wissen afgebroken</translation>
    </message>
    <message>
        <source>Free Space of the selected volume aborted.</source>
        <translation>Het wissen van de vrije ruimte van het geselecteerde volume is afgebroken.</translation>
    </message>
    <message>
        <source>Free Space of the selected volume erased.</source>
        <translation>De vrije ruimte van het geselecteerde volume is gewist.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Wissen mislukt</translation>
    </message>
    <message>
        <source>Free Space of the selected volume failed.</source>
        <translation>Het wissen van de vrije ruimte van het geselecteerde volume is mislukt.</translation>
    </message>
    <message>
        <source>Selected volume has been aborted.</source>
        <translation>Het wissen van het geselecteerde volume is afgebroken.</translation>
    </message>
    <message>
        <source>Volume Erasure Complete</source>
        <translation>Wissen van volume voltooid</translation>
    </message>
    <message>
        <source>Selected volume has been erased.</source>
        <translation>Het geselecteerde volume is gewist.</translation>
    </message>
    <message>
        <source>Volume Erasure Failed</source>
        <translation>Wissen van volume mislukt</translation>
    </message>
    <message>
        <source>Selected volume has been failed.</source>
        <translation>Het wissen van het geselecteerde volume is mislukt.</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Sporen wissen</translation>
    </message>
    <message>
        <source>Erasing Free Space</source>
        <translation>Vrije ruimte wissen</translation>
    </message>
    <message>
        <source>Erasing Files &amp; Folders</source>
        <translation>Bestanden en mappen wissen</translation>
    </message>
    <message>
        <source>Erasing Volume</source>
        <translation>Volume wissen</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Wissen plannen</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>Wissen bezig  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Pad: </translation>
    </message>
    <message>
        <source>Erasing: </source>
        <translation>Wissen: </translation>
    </message>
    <message>
        <source>In Progress  [ %1% ]</source>
        <translation>Bezig  [ %1% ]</translation>
    </message>
    <message>
        <source>Stop Erasure</source>
        <translation>Wissen stoppen</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Wilt u het huidige proces stoppen?</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Proces stoppen</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Aborted</source>
        <translation>Wissen van bestanden en mappen afgebroken</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 items erased, %3 not erased.</source>
        <translation>Het wissen is gestopt: %1 van %2 items gewist, %3 niet gewist.</translation>
    </message>
    <message>
        <source>Erasure Incomplete</source>
        <translation>Wissen onvolledig</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Incomplete</source>
        <translation>Wissen van bestanden en mappen onvolledig</translation>
    </message>
    <message>
        <source>%1 of %2 items erased, %3 not erased. The result page shows which.</source>
        <translation>%1 van %2 items gewist, %3 niet gewist. De resultatenpagina toont welke.</translation>
    </message>
    <message>
        <source>Traces Erasure Aborted</source>
        <translation>Wissen van sporen afgebroken</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 traces erased, %3 not erased.</source>
        <translation>Het wissen is gestopt: %1 van %2 sporen gewist, %3 niet gewist.</translation>
    </message>
    <message>
        <source>Traces Erasure Incomplete</source>
        <translation>Wissen van sporen onvolledig</translation>
    </message>
    <message>
        <source>%1 of %2 traces erased, %3 not erased. The result page shows which.</source>
        <translation>%1 van %2 sporen gewist, %3 niet gewist. De resultatenpagina toont welke.</translation>
    </message>
</context>
</TS>
