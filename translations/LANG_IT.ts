<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>© Kestrova. All rights reserved.</source>
        <translation>© Kestrova. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informazioni sul prodotto</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>SO:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>Visualizza licenza</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contatta l&apos;assistenza</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>Attendere prego</translation>
    </message>
</context>
<context>
    <name>CGoogleDriveAPI</name>
    <message>
        <source>token.json could be read by other users of this computer, so it was deleted unused. The token program must make it readable by you alone.</source>
        <translation>token.json poteva essere letto da altri utenti di questo computer, quindi è stato eliminato senza essere usato. Il programma dei token deve renderlo leggibile solo da te.</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
</context>
<context>
    <name>ConnectCloud</name>
    <message>
        <source>Connect to Cloud</source>
        <translation>Connetti al cloud</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>È stato inserito un URL web non valido. Connessione al cloud non riuscita.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Connessione al cloud</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Impossibile connettersi.</translation>
    </message>
    <message>
        <source>Either user ID or Password is not correct</source>
        <translation>L&apos;ID utente o la password non sono corretti</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>Database Connection</source>
        <translation>Connessione al database</translation>
    </message>
    <message>
        <source>Connect to the erasure records database</source>
        <translation>Connettiti al database dei registri di cancellazione</translation>
    </message>
    <message>
        <source>Every erasure is recorded in a MySQL/MariaDB database, from which erasure reports are made. Skip to erase without records.</source>
        <translation>Ogni cancellazione viene registrata in un database MySQL/MariaDB, dal quale vengono creati i rapporti di cancellazione. Scegli Salta per cancellare senza registrazione.</translation>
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
        <translation>Porta</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Database name</source>
        <translation>Nome del database</translation>
    </message>
    <message>
        <source>Use TLS and verify the server certificate (remote servers)</source>
        <translation>Usa TLS e verifica il certificato del server (server remoti)</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Certificato CA</translation>
    </message>
    <message>
        <source>system certificates</source>
        <translation>certificati di sistema</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Enter the host, the user name and the password of the database server.</source>
        <translation>Inserisci l&apos;host, il nome utente e la password del server del database.</translation>
    </message>
    <message>
        <source>The database name may hold only letters, digits and &quot;_&quot; (at most 64).</source>
        <translation>Il nome del database può contenere solo lettere, cifre e «_» (al massimo 64).</translation>
    </message>
    <message>
        <source>The database layer is not available.</source>
        <translation>Il livello del database non è disponibile.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>The database could not be opened: %1</source>
        <translation>Impossibile aprire il database: %1</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connesso.</translation>
    </message>
</context>
<context>
    <name>DiskCardWidget</name>
    <message>
        <source>Cloud drives cannot be erased here.</source>
        <translation>Le unità cloud non possono essere cancellate qui.</translation>
    </message>
    <message>
        <source>This drive is locked.</source>
        <translation>Questa unità è bloccata.</translation>
    </message>
    <message>
        <source>This drive is not ready.</source>
        <translation>Questa unità non è pronta.</translation>
    </message>
    <message>
        <source>The system volume cannot be erased as a whole.</source>
        <translation>Il volume di sistema non si può cancellare tutto.</translation>
    </message>
    <message>
        <source>No raw access to this volume.</source>
        <translation>Nessun accesso diretto a questo volume.</translation>
    </message>
    <message>
        <source>This drive is no longer connected.</source>
        <translation>Questa unità non è più collegata.</translation>
    </message>
    <message>
        <source>%1 reserved: not reachable</source>
        <translation>%1 riservati: non raggiungibili</translation>
    </message>
    <message>
        <source>The Google Drive sign-in program is not installed.</source>
        <translation>Manca il programma di accesso a Google Drive.</translation>
    </message>
    <message>
        <source>Size not known</source>
        <translation>Dimensione sconosciuta</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Download dei file</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Aggiornamento scaricato</translation>
    </message>
    <message>
        <source>The update of Kestrova File Eraser was downloaded and its signature checked.</source>
        <translation>L&apos;aggiornamento di Kestrova File Eraser è stato scaricato e la sua firma verificata.</translation>
    </message>
    <message>
        <source>Click on OK to close Kestrova File Eraser and start the installer.</source>
        <translation>Fare clic su OK per chiudere Kestrova File Eraser e avviare il programma di installazione.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderDlg</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Cancella file e cartelle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add the files and folders that are to be erased. You can use the option &apos;Search &amp;amp; Erase&apos; to find and erase files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aggiungi i file e le cartelle da cancellare. Con l&apos;opzione «Cerca e cancella» puoi trovare e cancellare file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Files/Folders to Erase</source>
        <translation>Aggiungi file/cartelle da cancellare</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message numerus="yes">
        <source>Protected system locations inside this folder are left out: %n folder(s) or file(s) are not erased.</source>
        <translation>
            <numerusform>Le posizioni di sistema protette in questa cartella sono escluse: %n cartella o file non viene cancellato.</numerusform>
            <numerusform>Le posizioni di sistema protette in questa cartella sono escluse: %n cartelle o file non vengono cancellati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Item to Erase</source>
        <translation>Scegli gli elementi da cancellare</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;File or Folder Not Found&lt;/span&gt;&lt;br&gt;%2 does not exist, so it was not added.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;File o cartella non trovati&lt;/span&gt;&lt;br&gt;%2 non esiste, quindi non è stato aggiunto.</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Records Found&lt;/span&gt;&lt;br&gt;No records matching with provided criteria found.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Nessun risultato&lt;/span&gt;&lt;br&gt;Nessun elemento corrisponde ai criteri indicati.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Marked rows hold protected system locations: they are left out of the counts and are not erased.</source>
        <translation>Le righe contrassegnate contengono posizioni di sistema protette: non vengono contate né cancellate.</translation>
    </message>
    <message>
        <source>Some rows are on a file system that writes new blocks instead of overwriting (copy-on-write): what they hold may remain on the medium until the free space is erased, and they are not reported erased.</source>
        <translation>Alcune righe si trovano su un file system che scrive nuovi blocchi invece di sovrascrivere (copy-on-write): il loro contenuto può restare sul supporto finché lo spazio libero non viene cancellato, e non vengono indicate come cancellate.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Add the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Nessun file o cartella&lt;/span&gt;&lt;br&gt;Aggiungi i file e le cartelle da cancellare.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Select the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Nessun file o cartella&lt;/span&gt;&lt;br&gt;Seleziona i file e le cartelle da cancellare.</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Aggiungi file e cartella</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Processo completato</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Riepilogo della cancellazione</translation>
    </message>
    <message>
        <source>No </source>
        <translation>N. </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Dimensione totale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processo interrotto</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Processo non riuscito</translation>
    </message>
    <message>
        <source>Not All Items Erased</source>
        <translation>Non tutti gli elementi sono stati cancellati</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> rimossi</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 rimossi; %2 di %3 elementi non cancellati</translation>
    </message>
</context>
<context>
    <name>EraseSummary</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Questa pagina non è ancora disponibile.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cancella tracce&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleziona gli elementi e fai clic su «Cancella ora» per procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      Tracce delle applicazioni     </translation>
    </message>
    <message>
        <source>     Browsing Activity     </source>
        <translation>     Navigazione     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  Tracce di sistema     </translation>
    </message>
    <message>
        <source>Erase traces created by applications, web browsers and operating system. This option removes the usage footprint from your computer.</source>
        <translation>Cancella le tracce lasciate da applicazioni, browser web e sistema operativo. Questa opzione rimuove l&apos;impronta d&apos;uso dal computer.</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Cancella spazio libero</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cancella lo spazio libero dei volumi per rimuovere definitivamente i dati eliminati. I dati presenti sul volume non vengono toccati. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 Free of %2</source>
        <translation>%1 liberi su %2</translation>
    </message>
</context>
<context>
    <name>EraseVolume</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Cancella volume</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase all data permanently in the selected volume. Backup any important files before performing erasure. The operating system files remain intact even if you select the boot volume for erasure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cancella definitivamente tutti i dati del volume selezionato. Esegui il backup dei file importanti prima della cancellazione. I file del sistema operativo restano intatti anche se scegli il volume di avvio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>Conferma per procedere</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Conferma la cancellazione</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>Questa azione cancellerà definitivamente i dati selezionati.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>To be erased: everything on volume %1, %2.</source>
        <translation>Da cancellare: tutto il volume %1, %2.</translation>
    </message>
    <message>
        <source>To be erased: the free space of %1, %2 of %3.</source>
        <translation>Da cancellare: lo spazio libero di %1, %2 su %3.</translation>
    </message>
    <message>
        <source>To be erased: 1 item, %1.</source>
        <translation>Da cancellare: 1 elemento, %1.</translation>
    </message>
    <message>
        <source>To be erased: %1 items, %2.</source>
        <translation>Da cancellare: %1 elementi, %2.</translation>
    </message>
</context>
<context>
    <name>FileFolderChooser</name>
    <message>
        <source>Select File or Folder</source>
        <translation>Seleziona file o cartella</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Tipo file:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Invalid Selection&lt;/span&gt;&lt;br&gt;You have chosen to erase operating system folder.
This is an invalid selection and can&apos;t be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selezione non valida&lt;/span&gt;&lt;br&gt;Hai scelto di cancellare una cartella del sistema operativo.
Questa selezione non è valida e non può essere cancellata.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Cerca file</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Processo completato</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Riepilogo della cancellazione</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Completed.</source>
        <translation>Processo di cancellazione dello spazio libero del volume selezionato completato.</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Aborted.</source>
        <translation>Processo di cancellazione dello spazio libero del volume selezionato interrotto.</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Failed.</source>
        <translation>Processo di cancellazione dello spazio libero del volume selezionato non riuscito.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Completed.</source>
        <translation>Processo di cancellazione dei dati del volume selezionato completato.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Aborted.</source>
        <translation>Processo di cancellazione dei dati del volume selezionato interrotto.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Failed.</source>
        <translation>Processo di cancellazione dei dati del volume selezionato non riuscito.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>Erased Size</source>
        <translation>Dimensione cancellata</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Spazio totale</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Dimensione totale</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processo interrotto</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Processo non riuscito</translation>
    </message>
    <message>
        <source>%1: %2 not reached</source>
        <translation>%1: %2 non raggiunti</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Apri il manuale</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>File e cartelle</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Cancella file e cartelle riservati non più necessari.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Cancella lo spazio libero del volume scelto.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Cancella le tracce per rimuovere le impronte.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporti</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Visualizza e scarica i rapporti di cancellazione.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Erase of selected volume</source>
        <translation>Cancellazione del volume scelto</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Pianifica attività di cancellazione.</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Connetti a Kestrova Cloud</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>Uscire davvero dall&apos;applicazione?</translation>
    </message>
</context>
<context>
    <name>KestrovaFileEraser</name>
    <message>
        <source>Adding File/Folder...</source>
        <translation>Aggiunta di file/cartella...</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation type="unfinished">Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Log directory does not exist. Create it?</source>
        <translation>La cartella del registro non esiste. Crearla?</translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help manual at %1 could not be opened.</source>
        <translation>Impossibile aprire il manuale all&apos;indirizzo %1.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; is not opened: only a web address or a PDF, HTML or CHM document in the program folder can be the help manual.</source>
        <translation>Il manuale «%1» non viene aperto: solo un indirizzo web o un documento PDF, HTML o CHM nella cartella del programma può essere il manuale.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; does not exist.</source>
        <translation>Il manuale «%1» non esiste.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; could not be opened.</source>
        <translation>Impossibile aprire il manuale «%1».</translation>
    </message>
</context>
<context>
    <name>KestrovaMain</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation>Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Apri il manuale</translation>
    </message>
    <message>
        <source>Update Kestrova File Eraser</source>
        <translation>Aggiorna Kestrova File Eraser</translation>
    </message>
    <message>
        <source> Erase Files &amp;&amp; Folders</source>
        <translation> File &amp;&amp; cartelle</translation>
    </message>
    <message>
        <source> Erase Free Space</source>
        <translation> Spazio libero</translation>
    </message>
    <message>
        <source> Erase Traces</source>
        <translation> Cancella tracce</translation>
    </message>
    <message>
        <source> Erase Volume</source>
        <translation> Cancella volume</translation>
    </message>
    <message>
        <source> Schedule Erasure</source>
        <translation> Pianifica</translation>
    </message>
    <message>
        <source> Reports</source>
        <translation> Report</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>File e cartelle</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Cancella file e cartelle riservati non più necessari.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Cancella lo spazio libero del volume scelto.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>Erase traces to remove usage footprints.</source>
        <translation>Cancella le tracce per rimuovere le impronte d&apos;uso.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Erase complete volume.</source>
        <translation>Cancella l&apos;intero volume.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Pianifica attività di cancellazione.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporti</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Visualizza e scarica i rapporti di cancellazione.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Exit Application&lt;/span&gt;&lt;br&gt;Do you want to exit the application?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Esci dall&apos;applicazione&lt;/span&gt;&lt;br&gt;Vuoi uscire dall&apos;applicazione?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Help Manual&lt;/span&gt;&lt;br&gt;%2</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Manuale&lt;/span&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Application has all latest updates.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Aggiornamento guidato&lt;/span&gt;&lt;br&gt;L&apos;applicazione ha tutti gli aggiornamenti più recenti.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Could not check for updates: the update server could not be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Procedura di aggiornamento&lt;/span&gt;&lt;br&gt;Impossibile cercare aggiornamenti: il server degli aggiornamenti non è raggiungibile.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Connetti a Kestrova Cloud</translation>
    </message>
    <message>
        <source>Connected to Kestrova Cloud</source>
        <translation>Connesso a Kestrova Cloud</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Seleziona da cancellare</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume that is to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Nessun volume selezionato&lt;/span&gt;&lt;br&gt;Seleziona il volume da cancellare.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume to proceed with free space erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Nessun volume selezionato&lt;/span&gt;&lt;br&gt;Seleziona un volume per cancellarne lo spazio libero.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Data on %2 Will Be Lost&lt;/span&gt;&lt;br&gt;Everything on the volume %3 (%4) will be erased beyond recovery, also its file system. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Tutti i dati di %2 andranno persi&lt;/span&gt;&lt;br&gt;Tutto il contenuto del volume %3 (%4) verrà cancellato in modo irrecuperabile, anche il suo file system. Vuoi cancellarlo?</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the cloud account %2 will be deleted. Deleted files stay in the provider&apos;s deleted-files area as long as the provider keeps them. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Tutti i file dell&apos;account verranno eliminati&lt;/span&gt;&lt;br&gt;Tutto il contenuto dell&apos;account cloud %2 verrà eliminato. I file eliminati restano nel cestino del fornitore finché li conserva. Vuoi cancellarlo?</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Cancella volume</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the Google Drive account %2 will be deleted permanently, without going to its trash, and cannot be restored. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Tutti i file dell&apos;account verranno eliminati&lt;/span&gt;&lt;br&gt;Tutto il contenuto dell&apos;account Google Drive %2 verrà eliminato definitivamente, senza passare dal cestino, e non potrà essere ripristinato. Vuoi cancellarlo?</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Accetto</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Non accetto</translation>
    </message>
</context>
<context>
    <name>MainWipeThread</name>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Not enough memory to start the erasure; nothing was erased.</source>
        <translation>Memoria insufficiente per avviare la cancellazione; non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>Failed to insert data on cloud</source>
        <translation>Impossibile salvare i dati nel cloud.</translation>
    </message>
</context>
<context>
    <name>MassageBoxDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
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
        <translation>Attendere: questa operazione richiederà da alcuni </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>secondi a pochi minuti </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tempo trascorso: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB di  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiati) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Velocità di trasferimento: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> KB/s </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>The update could not be downloaded or its signature did not pass the check. Nothing was started.</source>
        <translation>Non è stato possibile scaricare l&apos;aggiornamento oppure la sua firma non ha superato la verifica. Non è stato avviato nulla.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was not started.</source>
        <translation>Il programma di installazione scaricato non ha superato la verifica e non è stato avviato.</translation>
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
        <translation type="unfinished">Nessuna verifica</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation type="unfinished">Verifica casuale</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation type="unfinished">Verifica completa</translation>
    </message>
    <message>
        <source>Unknown Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Pass</source>
        <translation>passaggio di scrittura</translation>
    </message>
    <message>
        <source>Write Passes</source>
        <translation>passaggi di scrittura</translation>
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
        <translation type="unfinished">Verifica</translation>
    </message>
    <message>
        <source>Login Successful</source>
        <translation>Accesso riuscito</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account.</source>
        <translation>Accesso al tuo account cloud eseguito correttamente.</translation>
    </message>
    <message>
        <source>Confirm Logout</source>
        <translation>Conferma uscita</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>Uscire davvero dal tuo account cloud?</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>Selected report uploaded successfully.</source>
        <translation>Il rapporto selezionato è stato caricato.</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to upload data. Please check your connection and try again.</source>
        <translation>Impossibile caricare i dati. Controlla la connessione e riprova.</translation>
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
        <translation>Elenco contatti</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>Cronologia messaggi</translation>
    </message>
    <message>
        <source>Received Files</source>
        <translation>File ricevuti</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Informazioni di accesso</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>From</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Impostazioni rapporti</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Cancella tracce</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Cancella spazio libero</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Cancella file e cartelle</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Cancella volume</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>Cancellazione pianificata</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Tutti i tipi</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID processo</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Cancellati</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Newer processes</source>
        <translation>Processi più recenti</translation>
    </message>
    <message>
        <source>Older processes</source>
        <translation>Processi meno recenti</translation>
    </message>
    <message>
        <source>The erasure records cannot be read from the database.</source>
        <translation>Impossibile leggere i registri di cancellazione dal database.</translation>
    </message>
    <message>
        <source>No erasure process was stored in this range.</source>
        <translation>Nessun processo di cancellazione registrato in questo intervallo.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Salva come XML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Show the report</source>
        <translation>Mostra il rapporto</translation>
    </message>
    <message>
        <source>%1 of %2 items erased</source>
        <translation>%1 di %2 elementi cancellati</translation>
    </message>
    <message>
        <source>%1-%2 of %3</source>
        <translation>%1-%2 di %3</translation>
    </message>
    <message>
        <source>Send this report to the cloud</source>
        <translation>Invia questo rapporto al cloud</translation>
    </message>
    <message>
        <source>Log in to your cloud account to upload reports.</source>
        <translation>Accedi al tuo account cloud per caricare i rapporti.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Anteprima del rapporto</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Salva come XML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Report Preview: %1</source>
        <translation>Anteprima del rapporto: %1</translation>
    </message>
    <message>
        <source>The report of %1 cannot be shown.&lt;br&gt;%2</source>
        <translation>Impossibile mostrare il rapporto di %1.&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>ReportSaveDlg</name>
    <message>
        <source>Save Report</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>Processo %1</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettera</translation>
    </message>
    <message>
        <source>Enter a folder and a file name without \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>Inserire una cartella e un nome file senza \ / : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Writing the report...</source>
        <translation>Scrittura del rapporto...</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>Il rapporto è stato interrotto.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>Report Saved</source>
        <translation>Rapporto salvato</translation>
    </message>
    <message>
        <source>The report was saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Il rapporto è stato salvato come&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Replace Report</source>
        <translation>Sostituisci rapporto</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;exists already. Replace it?</source>
        <translation>Il file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Not saved: the file exists already.</source>
        <translation>Non salvato: il file esiste già.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Non salvato.</translation>
    </message>
    <message>
        <source>Report Not Saved</source>
        <translation>Rapporto non salvato</translation>
    </message>
    <message>
        <source>The report could not be saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</source>
        <translation>Impossibile salvare il rapporto come&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Interruzione...</translation>
    </message>
</context>
<context>
    <name>ReportSetting</name>
    <message>
        <source>Report Settings</source>
        <translation>Impostazioni rapporti</translation>
    </message>
    <message>
        <source>Every report names the persons who erased and validated, and shows the header, the logo, the watermark and the signatures chosen here.</source>
        <translation>Ogni rapporto indica le persone che hanno cancellato e convalidato e mostra l&apos;intestazione, il logo, la filigrana e le firme scelti qui.</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>Responsabile della cancellazione</translation>
    </message>
    <message>
        <source>Erasure person&apos;s department</source>
        <translation>Reparto del responsabile</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validatore</translation>
    </message>
    <message>
        <source>Validator&apos;s department</source>
        <translation>Reparto del validatore</translation>
    </message>
    <message>
        <source>Report header</source>
        <translation>Intestazione del rapporto</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Firma del tecnico</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Validator&apos;s signature</source>
        <translation>Firma del validatore</translation>
    </message>
    <message>
        <source>Top logo</source>
        <translation>Logo in alto</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>The settings are saved, but these pictures cannot be read; reports are made without them:&lt;br&gt;%1</source>
        <translation>Le impostazioni sono salvate, ma queste immagini non sono leggibili; i rapporti verranno creati senza di esse:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>%1 failed</source>
        <translation>%1 non riusciti</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <translation>%1 interrotti</translation>
    </message>
    <message>
        <source>%1 ignored</source>
        <translation>%1 ignorati</translation>
    </message>
    <message>
        <source>%1 with another status</source>
        <translation>%1 con un altro stato</translation>
    </message>
    <message>
        <source>The report folder &quot;%1&quot; could not be created: %2</source>
        <translation>Impossibile creare la cartella dei rapporti &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 more items are in the saved report.</source>
        <translation>Il rapporto salvato contiene altri %1 elementi.</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Cancella tracce</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Cancella spazio libero</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Cancella file e cartelle</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Cancella volume</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>Cancellazione pianificata</translation>
    </message>
    <message>
        <source>Desktop shell list</source>
        <translation>Elenco della shell del desktop</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Pianificato</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>process record %1, item records %2</source>
        <translation>record del processo %1, record degli elementi %2</translation>
    </message>
    <message>
        <source>Erasure Report</source>
        <translation>Rapporto di cancellazione</translation>
    </message>
    <message>
        <source>Process %1 · report written %2</source>
        <translation>Processo %1 · rapporto scritto il %2</translation>
    </message>
    <message>
        <source>Erasure report of process %1</source>
        <translation>Rapporto di cancellazione del processo %1</translation>
    </message>
    <message>
        <source>digest %1</source>
        <translation>impronta %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID processo</translation>
    </message>
    <message>
        <source>Erasure type</source>
        <translation>Tipo di cancellazione</translation>
    </message>
    <message>
        <source>Process mode</source>
        <translation>Modalità del processo</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Sent to the cloud</source>
        <translation>Inviato al cloud</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Cancellati</translation>
    </message>
    <message>
        <source>Not erased</source>
        <translation>Non cancellati</translation>
    </message>
    <message>
        <source>Item records not erased</source>
        <translation>Record degli elementi non cancellati</translation>
    </message>
    <message>
        <source>Bytes erased</source>
        <translation>Byte cancellati</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nome del computer</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>OS version</source>
        <translation>Versione del sistema</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Computer type</source>
        <translation>Tipo di computer</translation>
    </message>
    <message>
        <source>Erased with</source>
        <translation>Cancellato con</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Report digest (MD5)</source>
        <translation>Impronta del rapporto (MD5)</translation>
    </message>
    <message>
        <source>none recorded</source>
        <translation>nessuna registrata</translation>
    </message>
    <message>
        <source>Report date</source>
        <translation>Data del rapporto</translation>
    </message>
    <message>
        <source>Not every item was erased: %1 of %2 items were not erased. Their status is listed below.</source>
        <translation>Non tutti gli elementi sono stati cancellati: %1 di %2 elementi non sono stati cancellati. Il loro stato è elencato sotto.</translation>
    </message>
    <message>
        <source>The process record and its item records do not agree (items, erased, not erased: %1 in the process record, %2 in the item records). The items are listed as stored.</source>
        <translation>Il record del processo e quelli degli elementi non concordano (elementi, cancellati, non cancellati: %1 nel record del processo, %2 in quelli degli elementi). Gli elementi sono elencati come memorizzati.</translation>
    </message>
    <message>
        <source>The process was stopped before it ended.</source>
        <translation>Il processo è stato interrotto prima della fine.</translation>
    </message>
    <message>
        <source>The records hold no digest for this process.</source>
        <translation>I record non contengono alcuna impronta per questo processo.</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Approvazione</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>Responsabile della cancellazione</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validatore</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>The records hold no items for this process.</source>
        <translation>I record non contengono elementi per questo processo.</translation>
    </message>
    <message>
        <source>Files, folders and other items</source>
        <translation>File, cartelle e altri elementi</translation>
    </message>
    <message>
        <source>Unused space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volumi</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <translation>Dimensione (byte)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Unused space (bytes)</source>
        <translation>Spazio libero (byte)</translation>
    </message>
    <message>
        <source>Erased (bytes)</source>
        <translation>Cancellato (byte)</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Settori</translation>
    </message>
    <message>
        <source>Erased sectors</source>
        <translation>Settori cancellati</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare il rapporto come &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no file name is given.</source>
        <translation>nessun nome file indicato.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>la cartella &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>esiste una cartella con questo nome.</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>esiste già un file con questo nome.</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>the report could not be written.</source>
        <translation>impossibile scrivere il rapporto.</translation>
    </message>
    <message>
        <source>There is no database connection.</source>
        <translation>Nessuna connessione al database.</translation>
    </message>
    <message>
        <source>The process could not be read from the database: %1</source>
        <translation>Impossibile leggere il processo dal database: %1</translation>
    </message>
    <message>
        <source>The database holds no process &quot;%1&quot;.</source>
        <translation>Il database non contiene alcun processo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The item records could not be read from the database: %1</source>
        <translation>Impossibile leggere i record degli elementi dal database: %1</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>Il rapporto è stato interrotto.</translation>
    </message>
    <message>
        <source>The item records of the process changed while the report was written; write it again.</source>
        <translation>I record degli elementi del processo sono cambiati durante la scrittura del rapporto; scriverlo di nuovo.</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>Processo %1</translation>
    </message>
    <message>
        <source>the PDF document could not be started.</source>
        <translation>impossibile avviare il documento PDF.</translation>
    </message>
    <message>
        <source>the pages of the report could not be counted.</source>
        <translation>impossibile contare le pagine del rapporto.</translation>
    </message>
    <message>
        <source>the XML document could not be written.</source>
        <translation>impossibile scrivere il documento XML.</translation>
    </message>
</context>
<context>
    <name>Rescheduletask</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Schedule Now</source>
        <translation>Pianifica</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Pianifica attività</translation>
    </message>
    <message>
        <source>Specify your preferences to schedule the task.</source>
        <translation>Indica quando deve essere eseguita l&apos;attività.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Esegui:</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>Ripetizione:</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>Ogni:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>settimane, il:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>A ogni avvio</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Pianifica la cancellazione</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>Pianificazione riuscita</translation>
    </message>
    <message>
        <source>The task has been rescheduled successfully.</source>
        <translation>L&apos;attività è stata ripianificata.</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>Percorso dell&apos;eseguibile non trovato.</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Data/ora non valida</translation>
    </message>
    <message>
        <source>Select a valid Date/Time to schedule the task.</source>
        <translation>Scegli una data e un&apos;ora valide per pianificare l&apos;attività.</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>Nome attività non valido</translation>
    </message>
    <message>
        <source>This task&apos;s name is not one the program accepts.</source>
        <translation>Il nome di questa attività non è accettato dal programma.</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>Impossibile avviare l&apos;Utilità di pianificazione.</translation>
    </message>
    <message>
        <source>The task was not rescheduled: %1</source>
        <translation>L&apos;attività non è stata ripianificata: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>ScheduleWipingWizard</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>Pianifica cancellazione</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Cancellazione in corso</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>Cancellazione in corso  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Percorso: </translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>Pianifica cancellazione</translation>
    </message>
    <message>
        <source>This page is not available yet.</source>
        <translation>Questa pagina non è ancora disponibile.</translation>
    </message>
    <message>
        <source>No Task Name</source>
        <translation>Nessun nome attività</translation>
    </message>
    <message>
        <source>Enter a task name to schedule your task.</source>
        <translation>Inserisci un nome per pianificare l&apos;attività.</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Seleziona attività</translation>
    </message>
    <message>
        <source>Please select any one task.</source>
        <translation>Seleziona un&apos;attività.</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Esegui:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Choose items:</source>
        <translation>Elementi:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Existing Task</source>
        <translation>Attività esistenti</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Nome attività:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>Ripetizione:</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>Ogni:</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>settimane, il:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>File e cartelle</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Cancella tracce</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of traces created by applications, web browsers and operating system.</source>
        <translation>Crea un&apos;attività e pianificala per automatizzare la cancellazione delle tracce lasciate da applicazioni, browser web e sistema operativo.</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of data from specific paths.</source>
        <translation>Crea un&apos;attività e pianificala per automatizzare la cancellazione dei dati di percorsi specifici.</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>A ogni avvio</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Select Option:</source>
        <translation>Scegli un&apos;opzione:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>Nome attività non valido</translation>
    </message>
    <message>
        <source>A task name may hold letters, digits, blanks, &quot;_&quot;, &quot;-&quot; and &quot;.&quot; (not at its start or end), at most 200 characters, and may not be a device name such as CON or NUL.</source>
        <translation>Un nome di attività può contenere lettere, cifre, spazi, «_», «-» e «.» (non all&apos;inizio né alla fine), al massimo 200 caratteri, e non può essere un nome di dispositivo come CON o NUL.</translation>
    </message>
    <message>
        <source>The name &quot;EraseTraces&quot; belongs to the traces task. Choose another name.</source>
        <translation>Il nome «EraseTraces» appartiene all&apos;attività delle tracce. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nome attività</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Staus</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Next Run Time</source>
        <translation>Prossima esecuzione</translation>
    </message>
    <message>
        <source>Last Run Time</source>
        <translation>Ultima esecuzione</translation>
    </message>
    <message>
        <source>No task</source>
        <translation>Nessuna attività</translation>
    </message>
    <message>
        <source>No task file</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>A task file without a scheduled task: it never runs.</source>
        <translation>Un file di attività senza attività pianificata: non viene mai eseguito.</translation>
    </message>
    <message>
        <source>A scheduled task without its task file: it erases nothing.</source>
        <translation>Un&apos;attività pianificata senza il suo file: non cancella nulla.</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Elimina la selezione</translation>
    </message>
    <message>
        <source>Do you want to delete the selected tasks?</source>
        <translation>Eliminare le attività selezionate?</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Non eliminate</translation>
    </message>
    <message>
        <source>The task scheduler kept these tasks: %1</source>
        <translation>L&apos;utilità di pianificazione ha mantenuto queste attività: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>Percorso dell&apos;eseguibile non trovato.</translation>
    </message>
    <message>
        <source>No Items Selected</source>
        <translation>Nessun elemento scelto</translation>
    </message>
    <message>
        <source>Choose the files and folders the task erases with Browse.</source>
        <translation>Scegli con Sfoglia i file e le cartelle che l&apos;attività cancella.</translation>
    </message>
    <message>
        <source>No Traces Selected</source>
        <translation>Nessuna traccia selezionata</translation>
    </message>
    <message>
        <source>Select traces to schedule.</source>
        <translation>Seleziona le tracce da pianificare.</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Data/ora non valida</translation>
    </message>
    <message>
        <source>A task that runs once needs a start in the future.</source>
        <translation>Un&apos;attività eseguita una volta deve iniziare nel futuro.</translation>
    </message>
    <message>
        <source>Scheduling Error</source>
        <translation>Errore di pianificazione</translation>
    </message>
    <message>
        <source>The task file could not be written: %1</source>
        <translation>Impossibile scrivere il file dell&apos;attività: %1</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>Impossibile avviare l&apos;Utilità di pianificazione.</translation>
    </message>
    <message>
        <source>The task was not created: %1</source>
        <translation>L&apos;attività non è stata creata: %1</translation>
    </message>
    <message>
        <source>The task was created, but its power settings could not be set: %1</source>
        <translation>L&apos;attività è stata creata, ma non è stato possibile impostarne le opzioni di alimentazione: %1</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>Pianificazione riuscita</translation>
    </message>
    <message>
        <source>Task created and configured successfully.</source>
        <translation>L&apos;attività è stata creata e configurata.</translation>
    </message>
</context>
<context>
    <name>SearchResult</name>
    <message>
        <source>Find Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source> Folder</source>
        <translation> Cartella</translation>
    </message>
    <message>
        <source> File</source>
        <translation> File</translation>
    </message>
    <message>
        <source> Size</source>
        <translation> Dimensione</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Interrompi il processo</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Stop Erasure&lt;/span&gt;&lt;br&gt;Do you want to stop the current process?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Interrompi la cancellazione&lt;/span&gt;&lt;br&gt;Vuoi interrompere il processo in corso?</translation>
    </message>
    <message>
        <source>Select an item to erase.</source>
        <translation>Seleziona un elemento da cancellare.</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nome file:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Separa più nomi di file con « ; » (punto e virgola)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Percorso:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Criteri di ricerca non validi.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File Name&lt;/span&gt;&lt;br&gt;Enter a file name you want to search for erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Nessun nome file&lt;/span&gt;&lt;br&gt;Inserisci il nome del file da cercare per la cancellazione.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Scegli il percorso in cui cercare.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Cancella tracce</translation>
    </message>
    <message>
        <source>Ignore File List</source>
        <translation>Elenco esclusioni</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Opzioni di cancellazione</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>This panel is not available yet.</source>
        <translation>Questo pannello non è ancora disponibile.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Remove Items</source>
        <translation>Rimuovi elementi</translation>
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
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>Nessuna verifica</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Verifica casuale</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Verifica completa</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Percorso</translation>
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
        <translation>Questo file o cartella non è raggiungibile ora. Rimane nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Add files and folders to the &apos;Ignore File List&apos;. These files and folders will not be 
erased.</source>
        <translation>Aggiungi file e cartelle all&apos;«Elenco esclusioni». Questi file e cartelle non verranno cancellati.</translation>
    </message>
    <message>
        <source>Click &apos;Add&apos; button to add files to the list.</source>
        <translation>Fai clic su «Aggiungi» per aggiungere file all&apos;elenco.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;List Not Saved&lt;/span&gt;&lt;br&gt;The list of files and folders that are not erased could not be saved (%2). Your change stays in this window but does not take effect until the list can be saved.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Elenco non salvato&lt;/span&gt;&lt;br&gt;Impossibile salvare l&apos;elenco dei file e delle cartelle che non vengono cancellati (%2). La modifica resta in questa finestra ma non ha effetto finché l&apos;elenco non può essere salvato.</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (non disponibile)</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      Tracce delle applicazioni     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Navigazione     </translation>
    </message>
    <message>
        <source>    System Traces     </source>
        <translation>    Tracce di sistema     </translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>A new version of Kestrova File Eraser is available. </source>
        <translation>È disponibile una nuova versione di Kestrova File Eraser. </translation>
    </message>
    <message>
        <source>A new major version of Kestrova File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>È ora disponibile una nuova versione principale di Kestrova File Eraser. Passare alla nuova versione?</translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>An update of Kestrova File Eraser is available.</source>
        <translation>È disponibile un aggiornamento di Kestrova File Eraser.</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Kestrova File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Inizializzazione di Kestrova File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Initializing Kestrova File Eraser...</source>
        <translation>Inizializzazione di Kestrova File Eraser...</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Records Not Stored&lt;/span&gt;&lt;br&gt;The erasure records database cannot be reached. Erasures are not recorded, and no reports can be made of them, until it can be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Registrazioni non salvate&lt;/span&gt;&lt;br&gt;Il database delle registrazioni di cancellazione non è raggiungibile. Le cancellazioni non vengono registrate e non se ne possono creare rapporti finché non torna raggiungibile.</translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Registrazioni di cancellazione</translation>
    </message>
</context>
<context>
    <name>TraceTickTrees</name>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selection Not Saved&lt;/span&gt;&lt;br&gt;The chosen traces could not be saved (%2). Erase Now and scheduled erasures still use the selection saved before.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selezione non salvata&lt;/span&gt;&lt;br&gt;Non è stato possibile salvare le tracce scelte (%2). «Cancella ora» e le cancellazioni pianificate usano ancora la selezione salvata in precedenza.</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Cancella tracce</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Processo completato</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Riepilogo della cancellazione</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Dimensione totale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Not Erased</source>
        <translation>Non cancellato</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nessun elemento trovato</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> rimossi</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 rimossi; %2 di %3 elementi non cancellati</translation>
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
        <translation>Dettagli della nuova versione:&lt;br&gt;</translation>
    </message>
    <message>
        <source>New version details: </source>
        <translation>Dettagli della nuova versione: </translation>
    </message>
    <message>
        <source>Update: Kestrova File Eraser </source>
        <translation>Aggiornamento: Kestrova File Eraser </translation>
    </message>
</context>
<context>
    <name>UpdateWizard</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Aggiornamento </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Cerca aggiornamenti </translation>
    </message>
    <message>
        <source>&lt;p&gt;Click on &apos;Check for Updates&apos; below to check for new updates for &lt;/p&gt;&lt;p&gt;Kestrova File Eraser. An active internet connection is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fare clic su «Cerca aggiornamenti» qui sotto per cercare nuovi aggiornamenti di &lt;/p&gt;&lt;p&gt;Kestrova File Eraser. È necessaria una connessione Internet attiva.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>La tua applicazione dispone di tutti gli aggiornamenti più recenti</translation>
    </message>
    <message>
        <source>Could not check for updates: the update server could not be reached.</source>
        <translation>Impossibile cercare aggiornamenti: il server degli aggiornamenti non è raggiungibile.</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Cancellazione dei dati</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Cancellazione in corso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Cancellazione completata</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Complete</source>
        <translation>Cancellazione di file e cartelle completata</translation>
    </message>
    <message>
        <source>Selected files and folders have been erased.</source>
        <translation>I file e le cartelle selezionati sono stati cancellati.</translation>
    </message>
    <message>
        <source>Traces Erasure Complete</source>
        <translation>Cancellazione delle tracce completata</translation>
    </message>
    <message>
        <source>Traces have been erased. Restart your computer to allow changes to take effect.</source>
        <translation>Le tracce sono state cancellate. Riavvia il computer per rendere effettive le modifiche.</translation>
    </message>
    <message>
        <source>Erasure Aborted</source>
        <translation>Cancellazione interrotta</translation>
    </message>
    <message>
        <source>Free Space of the selected volume aborted.</source>
        <translation>La cancellazione dello spazio libero del volume selezionato è stata interrotta.</translation>
    </message>
    <message>
        <source>Free Space of the selected volume erased.</source>
        <translation>Lo spazio libero del volume selezionato è stato cancellato.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Cancellazione non riuscita</translation>
    </message>
    <message>
        <source>Free Space of the selected volume failed.</source>
        <translation>La cancellazione dello spazio libero del volume selezionato non è riuscita.</translation>
    </message>
    <message>
        <source>Selected volume has been aborted.</source>
        <translation>La cancellazione del volume selezionato è stata interrotta.</translation>
    </message>
    <message>
        <source>Volume Erasure Complete</source>
        <translation>Cancellazione del volume completata</translation>
    </message>
    <message>
        <source>Selected volume has been erased.</source>
        <translation>Il volume selezionato è stato cancellato.</translation>
    </message>
    <message>
        <source>Volume Erasure Failed</source>
        <translation>Cancellazione del volume non riuscita</translation>
    </message>
    <message>
        <source>Selected volume has been failed.</source>
        <translation>La cancellazione del volume selezionato non è riuscita.</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Cancellazione delle tracce</translation>
    </message>
    <message>
        <source>Erasing Free Space</source>
        <translation>Cancellazione dello spazio libero</translation>
    </message>
    <message>
        <source>Erasing Files &amp; Folders</source>
        <translation>Cancellazione di file e cartelle</translation>
    </message>
    <message>
        <source>Erasing Volume</source>
        <translation>Cancellazione del volume</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Pianifica cancellazione</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>Cancellazione in corso  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Percorso: </translation>
    </message>
    <message>
        <source>Erasing: </source>
        <translation>In cancellazione: </translation>
    </message>
    <message>
        <source>In Progress  [ %1% ]</source>
        <translation>In corso  [ %1% ]</translation>
    </message>
    <message>
        <source>Stop Erasure</source>
        <translation>Interrompi la cancellazione</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Vuoi interrompere il processo in corso?</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Interrompi il processo</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Aborted</source>
        <translation>Cancellazione di file e cartelle interrotta</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 items erased, %3 not erased.</source>
        <translation>La cancellazione è stata interrotta: %1 di %2 elementi cancellati, %3 non cancellati.</translation>
    </message>
    <message>
        <source>Erasure Incomplete</source>
        <translation>Cancellazione incompleta</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Incomplete</source>
        <translation>Cancellazione di file e cartelle incompleta</translation>
    </message>
    <message>
        <source>%1 of %2 items erased, %3 not erased. The result page shows which.</source>
        <translation>%1 di %2 elementi cancellati, %3 non cancellati. La pagina dei risultati indica quali.</translation>
    </message>
    <message>
        <source>Traces Erasure Aborted</source>
        <translation>Cancellazione delle tracce interrotta</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 traces erased, %3 not erased.</source>
        <translation>La cancellazione è stata interrotta: %1 di %2 tracce cancellate, %3 non cancellate.</translation>
    </message>
    <message>
        <source>Traces Erasure Incomplete</source>
        <translation>Cancellazione delle tracce incompleta</translation>
    </message>
    <message>
        <source>%1 of %2 traces erased, %3 not erased. The result page shows which.</source>
        <translation>%1 di %2 tracce cancellate, %3 non cancellate. La pagina dei risultati indica quali.</translation>
    </message>
</context>
</TS>
