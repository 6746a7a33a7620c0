<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>© Kestrova. All rights reserved.</source>
        <translation>© Kestrova. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>SE :</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Contacter le support</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>Voir la licence</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contacter le support</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>CGoogleDriveAPI</name>
    <message>
        <source>token.json could be read by other users of this computer, so it was deleted unused. The token program must make it readable by you alone.</source>
        <translation>token.json pouvait être lu par d’autres utilisateurs de cet ordinateur ; il a donc été supprimé sans être utilisé. Le programme de jeton doit le rendre lisible par vous seul.</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
</context>
<context>
    <name>ConnectCloud</name>
    <message>
        <source>Connect to Cloud</source>
        <translation>Se connecter au cloud</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>Vous avez saisi une URL web non valide. La connexion au cloud a échoué.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Connexion au cloud</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Connexion impossible.</translation>
    </message>
    <message>
        <source>Either user ID or Password is not correct</source>
        <translation>L&apos;ID utilisateur ou le mot de passe est incorrect</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>Database Connection</source>
        <translation>Connexion à la base de données</translation>
    </message>
    <message>
        <source>Connect to the erasure records database</source>
        <translation>Se connecter à la base de données des enregistrements d&apos;effacement</translation>
    </message>
    <message>
        <source>Every erasure is recorded in a MySQL/MariaDB database, from which erasure reports are made. Skip to erase without records.</source>
        <translation>Chaque effacement est enregistré dans une base de données MySQL/MariaDB, à partir de laquelle les rapports d&apos;effacement sont créés. Choisissez Ignorer pour effacer sans enregistrement.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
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
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Database name</source>
        <translation>Nom de la base de données</translation>
    </message>
    <message>
        <source>Use TLS and verify the server certificate (remote servers)</source>
        <translation>Utiliser TLS et vérifier le certificat du serveur (serveurs distants)</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Certificat CA</translation>
    </message>
    <message>
        <source>system certificates</source>
        <translation>certificats système</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Enter the host, the user name and the password of the database server.</source>
        <translation>Saisissez l&apos;hôte, le nom d&apos;utilisateur et le mot de passe du serveur de base de données.</translation>
    </message>
    <message>
        <source>The database name may hold only letters, digits and &quot;_&quot; (at most 64).</source>
        <translation>Le nom de la base de données ne peut contenir que des lettres, des chiffres et « _ » (64 au plus).</translation>
    </message>
    <message>
        <source>The database layer is not available.</source>
        <translation>La couche de base de données n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>The database could not be opened: %1</source>
        <translation>Impossible d&apos;ouvrir la base de données : %1</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connecté.</translation>
    </message>
</context>
<context>
    <name>DiskCardWidget</name>
    <message>
        <source>Cloud drives cannot be erased here.</source>
        <translation>Les lecteurs cloud ne peuvent pas être effacés ici.</translation>
    </message>
    <message>
        <source>This drive is locked.</source>
        <translation>Ce lecteur est verrouillé.</translation>
    </message>
    <message>
        <source>This drive is not ready.</source>
        <translation>Ce lecteur n&apos;est pas prêt.</translation>
    </message>
    <message>
        <source>The system volume cannot be erased as a whole.</source>
        <translation>Le volume système ne peut pas être effacé entièrement.</translation>
    </message>
    <message>
        <source>No raw access to this volume.</source>
        <translation>Aucun accès direct à ce volume.</translation>
    </message>
    <message>
        <source>This drive is no longer connected.</source>
        <translation>Ce lecteur n&apos;est plus connecté.</translation>
    </message>
    <message>
        <source>%1 reserved: not reachable</source>
        <translation>%1 réservés : inaccessibles</translation>
    </message>
    <message>
        <source>The Google Drive sign-in program is not installed.</source>
        <translation>Programme de connexion Google Drive absent.</translation>
    </message>
    <message>
        <source>Size not known</source>
        <translation>Taille inconnue</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Téléchargement des fichiers</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Téléchargement en cours...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Mise à jour téléchargée</translation>
    </message>
    <message>
        <source>The update of Kestrova File Eraser was downloaded and its signature checked.</source>
        <translation>La mise à jour de Kestrova File Eraser a été téléchargée et sa signature vérifiée.</translation>
    </message>
    <message>
        <source>Click on OK to close Kestrova File Eraser and start the installer.</source>
        <translation>Cliquez sur OK pour fermer Kestrova File Eraser et lancer le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Effacer fichiers et dossiers</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add the files and folders that are to be erased. You can use the option &apos;Search &amp;amp; Erase&apos; to find and erase files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ajoutez les fichiers et dossiers à effacer. L&apos;option « Rechercher et effacer » permet de trouver et d&apos;effacer des fichiers.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Files/Folders to Erase</source>
        <translation>Ajouter des fichiers/dossiers à effacer</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>Rechercher et effacer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Ajouter</translation>
    </message>
    <message numerus="yes">
        <source>Protected system locations inside this folder are left out: %n folder(s) or file(s) are not erased.</source>
        <translation>
            <numerusform>Les emplacements système protégés de ce dossier sont exclus : %n dossier ou fichier n&apos;est pas effacé.</numerusform>
            <numerusform>Les emplacements système protégés de ce dossier sont exclus : %n dossiers ou fichiers ne sont pas effacés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Item to Erase</source>
        <translation>Choisir les éléments à effacer</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;File or Folder Not Found&lt;/span&gt;&lt;br&gt;%2 does not exist, so it was not added.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Fichier ou dossier introuvable&lt;/span&gt;&lt;br&gt;%2 n&apos;existe pas, il n&apos;a donc pas été ajouté.</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Rechercher et effacer</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Records Found&lt;/span&gt;&lt;br&gt;No records matching with provided criteria found.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Aucun résultat&lt;/span&gt;&lt;br&gt;Aucun élément ne correspond aux critères indiqués.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Marked rows hold protected system locations: they are left out of the counts and are not erased.</source>
        <translation>Les lignes marquées contiennent des emplacements système protégés : ils ne sont ni comptés ni effacés.</translation>
    </message>
    <message>
        <source>Some rows are on a file system that writes new blocks instead of overwriting (copy-on-write): what they hold may remain on the medium until the free space is erased, and they are not reported erased.</source>
        <translation>Certaines lignes se trouvent sur un système de fichiers qui écrit de nouveaux blocs au lieu d&apos;écraser (copie sur écriture) : leur contenu peut rester sur le support jusqu&apos;à l&apos;effacement de l&apos;espace libre, et elles ne sont pas signalées comme effacées.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Add the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Aucun fichier ni dossier&lt;/span&gt;&lt;br&gt;Ajoutez les fichiers et dossiers à effacer.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Select the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Aucun fichier ni dossier&lt;/span&gt;&lt;br&gt;Sélectionnez les fichiers et dossiers à effacer.</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Ajouter un fichier ou un dossier</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Processus terminé</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Résumé de l&apos;effacement</translation>
    </message>
    <message>
        <source>No </source>
        <translation>N° </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Taille totale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processus interrompu</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Échec du processus</translation>
    </message>
    <message>
        <source>Not All Items Erased</source>
        <translation>Tous les éléments ne sont pas effacés</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> supprimés</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 supprimés ; %2 éléments sur %3 non effacés</translation>
    </message>
</context>
<context>
    <name>EraseSummary</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Cette page n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Effacer les traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez des éléments et cliquez sur « Effacer maintenant » pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      Traces des applications     </translation>
    </message>
    <message>
        <source>     Browsing Activity     </source>
        <translation>     Navigation     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  Traces système     </translation>
    </message>
    <message>
        <source>Erase traces created by applications, web browsers and operating system. This option removes the usage footprint from your computer.</source>
        <translation>Effacez les traces laissées par les applications, les navigateurs web et le système d&apos;exploitation. Cette option supprime l&apos;empreinte d&apos;utilisation de votre ordinateur.</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Effacer l&apos;espace libre</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Effacez l&apos;espace libre de vos volumes pour supprimer définitivement les données effacées. Les données présentes sur le volume ne sont pas touchées. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 Free of %2</source>
        <translation>%1 libres sur %2</translation>
    </message>
</context>
<context>
    <name>EraseVolume</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Effacer le volume</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase all data permanently in the selected volume. Backup any important files before performing erasure. The operating system files remain intact even if you select the boot volume for erasure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Effacez définitivement toutes les données du volume sélectionné. Sauvegardez vos fichiers importants avant l&apos;effacement. Les fichiers du système d&apos;exploitation restent intacts même si vous choisissez le volume de démarrage.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>Confirmer pour continuer</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Confirmer l&apos;effacement</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>Cette action efface définitivement les données sélectionnées.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>To be erased: everything on volume %1, %2.</source>
        <translation>À effacer : tout le volume %1, %2.</translation>
    </message>
    <message>
        <source>To be erased: the free space of %1, %2 of %3.</source>
        <translation>À effacer : l’espace libre de %1, %2 sur %3.</translation>
    </message>
    <message>
        <source>To be erased: 1 item, %1.</source>
        <translation>À effacer : 1 élément, %1.</translation>
    </message>
    <message>
        <source>To be erased: %1 items, %2.</source>
        <translation>À effacer : %1 éléments, %2.</translation>
    </message>
</context>
<context>
    <name>FileFolderChooser</name>
    <message>
        <source>Select File or Folder</source>
        <translation>Sélectionner un fichier ou un dossier</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Regarder dans :</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Invalid Selection&lt;/span&gt;&lt;br&gt;You have chosen to erase operating system folder.
This is an invalid selection and can&apos;t be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Sélection non valide&lt;/span&gt;&lt;br&gt;Vous avez choisi d&apos;effacer un dossier du système d&apos;exploitation.
Cette sélection n&apos;est pas valide et ne peut pas être effacée.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Processus terminé</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Résumé de l&apos;effacement</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Completed.</source>
        <translation>Processus d&apos;effacement de l&apos;espace libre du volume sélectionné terminé.</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Aborted.</source>
        <translation>Processus d&apos;effacement de l&apos;espace libre du volume sélectionné interrompu.</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Failed.</source>
        <translation>Processus d&apos;effacement de l&apos;espace libre du volume sélectionné échoué.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Completed.</source>
        <translation>Processus d&apos;effacement des données du volume sélectionné terminé.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Aborted.</source>
        <translation>Processus d&apos;effacement des données du volume sélectionné interrompu.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Failed.</source>
        <translation>Processus d&apos;effacement des données du volume sélectionné échoué.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>Erased Size</source>
        <translation>Taille effacée</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Espace total</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Taille totale</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processus interrompu</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Échec du processus</translation>
    </message>
    <message>
        <source>%1: %2 not reached</source>
        <translation>%1 : %2 non atteints</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Ouvrir le manuel d&apos;aide</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Effacez les fichiers et dossiers sensibles dont vous n&apos;avez plus besoin.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Effacez l&apos;espace libre du volume choisi.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Effacez les traces pour supprimer vos empreintes.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Consultez et téléchargez les rapports d&apos;effacement.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Erase of selected volume</source>
        <translation>Effacement du volume choisi</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Planifiez des tâches d&apos;effacement.</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Se connecter à Kestrova Cloud</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>Voulez-vous vraiment quitter l&apos;application ?</translation>
    </message>
</context>
<context>
    <name>KestrovaFileEraser</name>
    <message>
        <source>Adding File/Folder...</source>
        <translation>Ajout de fichier/dossier...</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation type="unfinished">Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Log directory does not exist. Create it?</source>
        <translation>Le dossier du journal n’existe pas. Le créer ?</translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help manual at %1 could not be opened.</source>
        <translation>Le manuel d&apos;aide à l&apos;adresse %1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; is not opened: only a web address or a PDF, HTML or CHM document in the program folder can be the help manual.</source>
        <translation>Le manuel d&apos;aide « %1 » n&apos;est pas ouvert : seul une adresse web ou un document PDF, HTML ou CHM du dossier du programme peut servir de manuel d&apos;aide.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; does not exist.</source>
        <translation>Le manuel d&apos;aide « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; could not be opened.</source>
        <translation>Le manuel d&apos;aide « %1 » n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>KestrovaMain</name>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation>Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Ouvrir le manuel d&apos;aide</translation>
    </message>
    <message>
        <source>Update Kestrova File Eraser</source>
        <translation>Mettre à jour Kestrova File Eraser</translation>
    </message>
    <message>
        <source> Erase Files &amp;&amp; Folders</source>
        <translation> Fichiers &amp;&amp; dossiers</translation>
    </message>
    <message>
        <source> Erase Free Space</source>
        <translation> Espace libre</translation>
    </message>
    <message>
        <source> Erase Traces</source>
        <translation> Effacer les traces</translation>
    </message>
    <message>
        <source> Erase Volume</source>
        <translation> Effacer un volume</translation>
    </message>
    <message>
        <source> Schedule Erasure</source>
        <translation> Planifier</translation>
    </message>
    <message>
        <source> Reports</source>
        <translation> Rapports</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Effacer maintenant</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Effacez les fichiers et dossiers sensibles dont vous n&apos;avez plus besoin.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Effacez l&apos;espace libre du volume choisi.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>Erase traces to remove usage footprints.</source>
        <translation>Effacez les traces pour supprimer les empreintes d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Erase complete volume.</source>
        <translation>Effacer le volume entier.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Planifiez des tâches d&apos;effacement.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Consultez et téléchargez les rapports d&apos;effacement.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Exit Application&lt;/span&gt;&lt;br&gt;Do you want to exit the application?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Quitter l&apos;application&lt;/span&gt;&lt;br&gt;Voulez-vous quitter l&apos;application ?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Help Manual&lt;/span&gt;&lt;br&gt;%2</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Manuel d&apos;aide&lt;/span&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Application has all latest updates.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Assistant de mise à jour&lt;/span&gt;&lt;br&gt;L&apos;application dispose des dernières mises à jour.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Could not check for updates: the update server could not be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Assistant de mise à jour&lt;/span&gt;&lt;br&gt;Impossible de rechercher les mises à jour : le serveur de mise à jour est injoignable.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Se connecter à Kestrova Cloud</translation>
    </message>
    <message>
        <source>Connected to Kestrova Cloud</source>
        <translation>Connecté à Kestrova Cloud</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Sélection à effacer</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume that is to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Aucun volume sélectionné&lt;/span&gt;&lt;br&gt;Sélectionnez le volume à effacer.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume to proceed with free space erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Aucun volume sélectionné&lt;/span&gt;&lt;br&gt;Sélectionnez un volume pour effacer son espace libre.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Data on %2 Will Be Lost&lt;/span&gt;&lt;br&gt;Everything on the volume %3 (%4) will be erased beyond recovery, also its file system. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Toutes les données de %2 seront perdues&lt;/span&gt;&lt;br&gt;Tout le contenu du volume %3 (%4) sera effacé sans retour possible, y compris son système de fichiers. Voulez-vous l&apos;effacer ?</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the cloud account %2 will be deleted. Deleted files stay in the provider&apos;s deleted-files area as long as the provider keeps them. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Tous les fichiers du compte seront supprimés&lt;/span&gt;&lt;br&gt;Tout le contenu du compte cloud %2 sera supprimé. Les fichiers supprimés restent dans la corbeille du fournisseur tant qu&apos;il les conserve. Voulez-vous l&apos;effacer ?</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Effacer le volume</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the Google Drive account %2 will be deleted permanently, without going to its trash, and cannot be restored. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Tous les fichiers du compte seront supprimés&lt;/span&gt;&lt;br&gt;Tout le contenu du compte Google Drive %2 sera supprimé définitivement, sans passer par la corbeille, et ne pourra pas être restauré. Voulez-vous l&apos;effacer ?</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>J&apos;accepte</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Je refuse</translation>
    </message>
</context>
<context>
    <name>MainWipeThread</name>
    <message>
        <source>Completed</source>
        <translation>Complété</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Not enough memory to start the erasure; nothing was erased.</source>
        <translation>Mémoire insuffisante pour démarrer l&apos;effacement ; rien n&apos;a été effacé.</translation>
    </message>
    <message>
        <source>Failed to insert data on cloud</source>
        <translation>Impossible d&apos;enregistrer les données dans le cloud.</translation>
    </message>
</context>
<context>
    <name>MassageBoxDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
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
        <translation>Veuillez patienter : cette opération prendra de quelques </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>secondes à quelques minutes </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Temps écoulé : </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> Mo sur  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> Mo copiés) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Débit : </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> Ko/s </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>The update could not be downloaded or its signature did not pass the check. Nothing was started.</source>
        <translation>La mise à jour n&apos;a pas pu être téléchargée ou sa signature n&apos;a pas passé la vérification. Rien n&apos;a été lancé.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was not started.</source>
        <translation>Le programme d&apos;installation téléchargé n&apos;a pas passé la vérification et n&apos;a pas été lancé.</translation>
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
        <translation type="unfinished">Aucune vérification</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation type="unfinished">Vérification aléatoire</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation type="unfinished">Vérification totale</translation>
    </message>
    <message>
        <source>Unknown Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Pass</source>
        <translation>passe d’écriture</translation>
    </message>
    <message>
        <source>Write Passes</source>
        <translation>passes d’écriture</translation>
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
        <translation type="unfinished">Vérification</translation>
    </message>
    <message>
        <source>Login Successful</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account.</source>
        <translation>Vous êtes connecté à votre compte cloud.</translation>
    </message>
    <message>
        <source>Confirm Logout</source>
        <translation>Confirmer la déconnexion</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>Voulez-vous vraiment vous déconnecter de votre compte cloud ?</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>Téléversement terminé</translation>
    </message>
    <message>
        <source>Selected report uploaded successfully.</source>
        <translation>Le rapport sélectionné a été téléversé.</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Échec du téléversement</translation>
    </message>
    <message>
        <source>Failed to upload data. Please check your connection and try again.</source>
        <translation>Impossible de téléverser les données. Vérifiez votre connexion et réessayez.</translation>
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
        <translation>Liste de contacts</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>Historique des messages</translation>
    </message>
    <message>
        <source>Received Files</source>
        <translation>Fichiers reçus</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Informations de connexion</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Paramètres des rapports</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Effacer les traces</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Effacer l&apos;espace libre</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Effacer fichiers et dossiers</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Effacer le volume</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>Effacement planifié</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID du processus</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Effacés</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Newer processes</source>
        <translation>Processus plus récents</translation>
    </message>
    <message>
        <source>Older processes</source>
        <translation>Processus plus anciens</translation>
    </message>
    <message>
        <source>The erasure records cannot be read from the database.</source>
        <translation>Les enregistrements d&apos;effacement ne peuvent pas être lus dans la base de données.</translation>
    </message>
    <message>
        <source>No erasure process was stored in this range.</source>
        <translation>Aucun processus d&apos;effacement n&apos;a été enregistré sur cette période.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Enregistrer en XML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show the report</source>
        <translation>Afficher le rapport</translation>
    </message>
    <message>
        <source>%1 of %2 items erased</source>
        <translation>%1 éléments sur %2 effacés</translation>
    </message>
    <message>
        <source>%1-%2 of %3</source>
        <translation>%1-%2 sur %3</translation>
    </message>
    <message>
        <source>Send this report to the cloud</source>
        <translation>Envoyer ce rapport vers le cloud</translation>
    </message>
    <message>
        <source>Log in to your cloud account to upload reports.</source>
        <translation>Connectez-vous à votre compte cloud pour téléverser des rapports.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Enregistrer en XML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Report Preview: %1</source>
        <translation>Aperçu du rapport : %1</translation>
    </message>
    <message>
        <source>The report of %1 cannot be shown.&lt;br&gt;%2</source>
        <translation>Le rapport de %1 ne peut pas être affiché.&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>ReportSaveDlg</name>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>Processus %1</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Enter a folder and a file name without \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>Saisissez un dossier et un nom de fichier sans \ / : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Writing the report...</source>
        <translation>Écriture du rapport...</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>Le rapport a été interrompu.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Report Saved</source>
        <translation>Rapport enregistré</translation>
    </message>
    <message>
        <source>The report was saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Le rapport a été enregistré sous&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Replace Report</source>
        <translation>Remplacer le rapport</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;exists already. Replace it?</source>
        <translation>Le fichier&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Not saved: the file exists already.</source>
        <translation>Non enregistré : le fichier existe déjà.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Non enregistré.</translation>
    </message>
    <message>
        <source>Report Not Saved</source>
        <translation>Rapport non enregistré</translation>
    </message>
    <message>
        <source>The report could not be saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</source>
        <translation>Le rapport n&apos;a pas pu être enregistré sous&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
</context>
<context>
    <name>ReportSetting</name>
    <message>
        <source>Report Settings</source>
        <translation>Paramètres des rapports</translation>
    </message>
    <message>
        <source>Every report names the persons who erased and validated, and shows the header, the logo, the watermark and the signatures chosen here.</source>
        <translation>Chaque rapport nomme les personnes ayant effacé et validé, et affiche l&apos;en-tête, le logo, le filigrane et les signatures choisis ici.</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>Responsable de l&apos;effacement</translation>
    </message>
    <message>
        <source>Erasure person&apos;s department</source>
        <translation>Service du responsable</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validateur</translation>
    </message>
    <message>
        <source>Validator&apos;s department</source>
        <translation>Service du validateur</translation>
    </message>
    <message>
        <source>Report header</source>
        <translation>En-tête du rapport</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Signature du technicien</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Validator&apos;s signature</source>
        <translation>Signature du validateur</translation>
    </message>
    <message>
        <source>Top logo</source>
        <translation>Logo en haut</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>The settings are saved, but these pictures cannot be read; reports are made without them:&lt;br&gt;%1</source>
        <translation>Les paramètres sont enregistrés, mais ces images sont illisibles ; les rapports seront créés sans elles :&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>%1 failed</source>
        <translation>%1 en échec</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <translation>%1 interrompus</translation>
    </message>
    <message>
        <source>%1 ignored</source>
        <translation>%1 ignorés</translation>
    </message>
    <message>
        <source>%1 with another status</source>
        <translation>%1 avec un autre état</translation>
    </message>
    <message>
        <source>The report folder &quot;%1&quot; could not be created: %2</source>
        <translation>Le dossier des rapports « %1 » n&apos;a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>%1 more items are in the saved report.</source>
        <translation>Le rapport enregistré contient %1 éléments de plus.</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Effacer les traces</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Effacer l&apos;espace libre</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Effacer fichiers et dossiers</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Effacer le volume</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>Effacement planifié</translation>
    </message>
    <message>
        <source>Desktop shell list</source>
        <translation>Liste du shell du bureau</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planifié</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>process record %1, item records %2</source>
        <translation>enregistrement du processus %1, enregistrements des éléments %2</translation>
    </message>
    <message>
        <source>Erasure Report</source>
        <translation>Rapport d&apos;effacement</translation>
    </message>
    <message>
        <source>Process %1 · report written %2</source>
        <translation>Processus %1 · rapport rédigé le %2</translation>
    </message>
    <message>
        <source>Erasure report of process %1</source>
        <translation>Rapport d&apos;effacement du processus %1</translation>
    </message>
    <message>
        <source>digest %1</source>
        <translation>empreinte %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processus</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID du processus</translation>
    </message>
    <message>
        <source>Erasure type</source>
        <translation>Type d&apos;effacement</translation>
    </message>
    <message>
        <source>Process mode</source>
        <translation>Mode du processus</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Sent to the cloud</source>
        <translation>Envoyé vers le cloud</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Effacés</translation>
    </message>
    <message>
        <source>Not erased</source>
        <translation>Non effacés</translation>
    </message>
    <message>
        <source>Item records not erased</source>
        <translation>Enregistrements non effacés</translation>
    </message>
    <message>
        <source>Bytes erased</source>
        <translation>Octets effacés</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nom de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>OS version</source>
        <translation>Version du système</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Computer type</source>
        <translation>Type d&apos;ordinateur</translation>
    </message>
    <message>
        <source>Erased with</source>
        <translation>Effacé avec</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Report digest (MD5)</source>
        <translation>Empreinte du rapport (MD5)</translation>
    </message>
    <message>
        <source>none recorded</source>
        <translation>aucune enregistrée</translation>
    </message>
    <message>
        <source>Report date</source>
        <translation>Date du rapport</translation>
    </message>
    <message>
        <source>Not every item was erased: %1 of %2 items were not erased. Their status is listed below.</source>
        <translation>Tous les éléments n&apos;ont pas été effacés : %1 éléments sur %2 n&apos;ont pas été effacés. Leur état est indiqué ci-dessous.</translation>
    </message>
    <message>
        <source>The process record and its item records do not agree (items, erased, not erased: %1 in the process record, %2 in the item records). The items are listed as stored.</source>
        <translation>L&apos;enregistrement du processus et ceux de ses éléments ne concordent pas (éléments, effacés, non effacés : %1 dans l&apos;enregistrement du processus, %2 dans ceux des éléments). Les éléments sont listés tels qu&apos;enregistrés.</translation>
    </message>
    <message>
        <source>The process was stopped before it ended.</source>
        <translation>Le processus a été arrêté avant sa fin.</translation>
    </message>
    <message>
        <source>The records hold no digest for this process.</source>
        <translation>Les enregistrements ne contiennent aucune empreinte pour ce processus.</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>Responsable de l&apos;effacement</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validateur</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>The records hold no items for this process.</source>
        <translation>Les enregistrements ne contiennent aucun élément pour ce processus.</translation>
    </message>
    <message>
        <source>Files, folders and other items</source>
        <translation>Fichiers, dossiers et autres éléments</translation>
    </message>
    <message>
        <source>Unused space</source>
        <translation>Espace libre</translation>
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
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <translation>Taille (octets)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Unused space (bytes)</source>
        <translation>Espace libre (octets)</translation>
    </message>
    <message>
        <source>Erased (bytes)</source>
        <translation>Effacé (octets)</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Erased sectors</source>
        <translation>Secteurs effacés</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;: %2</source>
        <translation>Le rapport n&apos;a pas pu être enregistré sous « %1 » : %2</translation>
    </message>
    <message>
        <source>no file name is given.</source>
        <translation>aucun nom de fichier n&apos;est indiqué.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>un dossier de ce nom existe.</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>un fichier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>the report could not be written.</source>
        <translation>le rapport n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>There is no database connection.</source>
        <translation>Aucune connexion à la base de données.</translation>
    </message>
    <message>
        <source>The process could not be read from the database: %1</source>
        <translation>Le processus n&apos;a pas pu être lu dans la base de données : %1</translation>
    </message>
    <message>
        <source>The database holds no process &quot;%1&quot;.</source>
        <translation>La base de données ne contient aucun processus « %1 ».</translation>
    </message>
    <message>
        <source>The item records could not be read from the database: %1</source>
        <translation>Les enregistrements des éléments n&apos;ont pas pu être lus dans la base de données : %1</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>Le rapport a été interrompu.</translation>
    </message>
    <message>
        <source>The item records of the process changed while the report was written; write it again.</source>
        <translation>Les enregistrements des éléments ont changé pendant l&apos;écriture du rapport ; écrivez-le à nouveau.</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>Processus %1</translation>
    </message>
    <message>
        <source>the PDF document could not be started.</source>
        <translation>le document PDF n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <source>the pages of the report could not be counted.</source>
        <translation>les pages du rapport n&apos;ont pas pu être comptées.</translation>
    </message>
    <message>
        <source>the XML document could not be written.</source>
        <translation>le document XML n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>Rescheduletask</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Schedule Now</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Planifier la tâche</translation>
    </message>
    <message>
        <source>Specify your preferences to schedule the task.</source>
        <translation>Indiquez quand la tâche doit s&apos;exécuter.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Exécution :</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>Répétition :</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>Tous les :</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>semaines, le :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>À chaque démarrage</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Planifier l&apos;effacement</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>Planification réussie</translation>
    </message>
    <message>
        <source>The task has been rescheduled successfully.</source>
        <translation>La tâche a été replanifiée.</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>Chemin de l&apos;exécutable introuvable.</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Date/heure non valide</translation>
    </message>
    <message>
        <source>Select a valid Date/Time to schedule the task.</source>
        <translation>Choisissez une date et une heure valides pour planifier la tâche.</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>Nom de tâche non valide</translation>
    </message>
    <message>
        <source>This task&apos;s name is not one the program accepts.</source>
        <translation>Le nom de cette tâche n&apos;est pas un nom que le programme accepte.</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>Impossible de démarrer le planificateur de tâches.</translation>
    </message>
    <message>
        <source>The task was not rescheduled: %1</source>
        <translation>La tâche n&apos;a pas été replanifiée : %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>ScheduleWipingWizard</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>Planifier l&apos;effacement</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Effacement en cours</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>Effacement en cours  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Chemin : </translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>Planifier l&apos;effacement</translation>
    </message>
    <message>
        <source>This page is not available yet.</source>
        <translation>Cette page n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>No Task Name</source>
        <translation>Aucun nom de tâche</translation>
    </message>
    <message>
        <source>Enter a task name to schedule your task.</source>
        <translation>Saisissez un nom de tâche pour planifier votre tâche.</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Sélectionner une tâche</translation>
    </message>
    <message>
        <source>Please select any one task.</source>
        <translation>Veuillez sélectionner une tâche.</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Exécution :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Choose items:</source>
        <translation>Éléments :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Existing Task</source>
        <translation>Tâches existantes</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Nom de la tâche :</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>Répétition :</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>Tous les :</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>semaines, le :</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Effacer les traces</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of traces created by applications, web browsers and operating system.</source>
        <translation>Créez une tâche et planifiez-la pour automatiser l&apos;effacement des traces laissées par les applications, les navigateurs web et le système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of data from specific paths.</source>
        <translation>Créez une tâche et planifiez-la pour automatiser l&apos;effacement des données d&apos;emplacements précis.</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>À chaque démarrage</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Select Option:</source>
        <translation>Choisissez :</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>Nom de tâche non valide</translation>
    </message>
    <message>
        <source>A task name may hold letters, digits, blanks, &quot;_&quot;, &quot;-&quot; and &quot;.&quot; (not at its start or end), at most 200 characters, and may not be a device name such as CON or NUL.</source>
        <translation>Un nom de tâche peut contenir des lettres, des chiffres, des espaces, « _ », « - » et « . » (ni au début ni à la fin), 200 caractères au plus, et ne peut pas être un nom de périphérique comme CON ou NUL.</translation>
    </message>
    <message>
        <source>The name &quot;EraseTraces&quot; belongs to the traces task. Choose another name.</source>
        <translation>Le nom « EraseTraces » appartient à la tâche des traces. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nom de la tâche</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Staus</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Next Run Time</source>
        <translation>Prochaine exécution</translation>
    </message>
    <message>
        <source>Last Run Time</source>
        <translation>Dernière exécution</translation>
    </message>
    <message>
        <source>No task</source>
        <translation>Pas de tâche</translation>
    </message>
    <message>
        <source>No task file</source>
        <translation>Pas de fichier</translation>
    </message>
    <message>
        <source>A task file without a scheduled task: it never runs.</source>
        <translation>Un fichier de tâche sans tâche planifiée : il ne s&apos;exécute jamais.</translation>
    </message>
    <message>
        <source>A scheduled task without its task file: it erases nothing.</source>
        <translation>Une tâche planifiée sans son fichier : elle n&apos;efface rien.</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Do you want to delete the selected tasks?</source>
        <translation>Voulez-vous supprimer les tâches sélectionnées ?</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Non supprimées</translation>
    </message>
    <message>
        <source>The task scheduler kept these tasks: %1</source>
        <translation>Le planificateur a conservé ces tâches : %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>Chemin de l&apos;exécutable introuvable.</translation>
    </message>
    <message>
        <source>No Items Selected</source>
        <translation>Aucun élément choisi</translation>
    </message>
    <message>
        <source>Choose the files and folders the task erases with Browse.</source>
        <translation>Choisissez avec Parcourir les fichiers et dossiers que la tâche efface.</translation>
    </message>
    <message>
        <source>No Traces Selected</source>
        <translation>Aucune trace sélectionnée</translation>
    </message>
    <message>
        <source>Select traces to schedule.</source>
        <translation>Sélectionnez les traces à planifier.</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Date/heure non valide</translation>
    </message>
    <message>
        <source>A task that runs once needs a start in the future.</source>
        <translation>Une tâche exécutée une fois doit commencer dans le futur.</translation>
    </message>
    <message>
        <source>Scheduling Error</source>
        <translation>Erreur de planification</translation>
    </message>
    <message>
        <source>The task file could not be written: %1</source>
        <translation>Le fichier de la tâche n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>Impossible de démarrer le planificateur de tâches.</translation>
    </message>
    <message>
        <source>The task was not created: %1</source>
        <translation>La tâche n&apos;a pas été créée : %1</translation>
    </message>
    <message>
        <source>The task was created, but its power settings could not be set: %1</source>
        <translation>La tâche a été créée, mais ses paramètres d&apos;alimentation n&apos;ont pas pu être définis : %1</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>Planification réussie</translation>
    </message>
    <message>
        <source>Task created and configured successfully.</source>
        <translation>La tâche a été créée et configurée.</translation>
    </message>
</context>
<context>
    <name>SearchResult</name>
    <message>
        <source>Find Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source> Folder</source>
        <translation> Dossier</translation>
    </message>
    <message>
        <source> File</source>
        <translation> Fichier</translation>
    </message>
    <message>
        <source> Size</source>
        <translation> Taille</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Arrêter le processus</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Stop Erasure&lt;/span&gt;&lt;br&gt;Do you want to stop the current process?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Arrêter l&apos;effacement&lt;/span&gt;&lt;br&gt;Voulez-vous arrêter le processus en cours ?</translation>
    </message>
    <message>
        <source>Select an item to erase.</source>
        <translation>Sélectionnez un élément à effacer.</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Rechercher et effacer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nom de fichier :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Séparez plusieurs noms de fichier par « ; » (point-virgule)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Emplacement :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Critères de recherche non valides.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File Name&lt;/span&gt;&lt;br&gt;Enter a file name you want to search for erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Aucun nom de fichier&lt;/span&gt;&lt;br&gt;Saisissez le nom de fichier à rechercher pour l&apos;effacement.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Choisissez l&apos;emplacement où effectuer la recherche.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Effacer les traces</translation>
    </message>
    <message>
        <source>Ignore File List</source>
        <translation>Liste d&apos;exclusion</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Options d&apos;effacement</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>This panel is not available yet.</source>
        <translation>Ce panneau n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Remove Items</source>
        <translation>Supprimer</translation>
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
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>Aucune vérification</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Vérification aléatoire</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Vérification totale</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Emplacement</translation>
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
        <translation>Ce fichier ou dossier est inaccessible pour le moment. Il reste dans la liste.</translation>
    </message>
    <message>
        <source>Add files and folders to the &apos;Ignore File List&apos;. These files and folders will not be 
erased.</source>
        <translation>Ajoutez des fichiers et des dossiers à la « Liste d&apos;exclusion ». Ces fichiers et dossiers ne seront pas effacés.</translation>
    </message>
    <message>
        <source>Click &apos;Add&apos; button to add files to the list.</source>
        <translation>Cliquez sur « Ajouter » pour ajouter des fichiers à la liste.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;List Not Saved&lt;/span&gt;&lt;br&gt;The list of files and folders that are not erased could not be saved (%2). Your change stays in this window but does not take effect until the list can be saved.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Liste non enregistrée&lt;/span&gt;&lt;br&gt;La liste des fichiers et dossiers qui ne sont pas effacés n&apos;a pas pu être enregistrée (%2). Votre modification reste dans cette fenêtre mais ne prend effet qu&apos;une fois la liste enregistrée.</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (indisponible)</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      Traces des applications     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Navigation     </translation>
    </message>
    <message>
        <source>    System Traces     </source>
        <translation>    Traces système     </translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>A new version of Kestrova File Eraser is available. </source>
        <translation>Une nouvelle version de Kestrova File Eraser est disponible. </translation>
    </message>
    <message>
        <source>A new major version of Kestrova File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>Une nouvelle version majeure de Kestrova File Eraser est disponible. Voulez-vous passer à la nouvelle version ?</translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>An update of Kestrova File Eraser is available.</source>
        <translation>Une mise à jour de Kestrova File Eraser est disponible.</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Kestrova File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initialisation de Kestrova File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Initializing Kestrova File Eraser...</source>
        <translation>Initialisation de Kestrova File Eraser...</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Records Not Stored&lt;/span&gt;&lt;br&gt;The erasure records database cannot be reached. Erasures are not recorded, and no reports can be made of them, until it can be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Enregistrements non conservés&lt;/span&gt;&lt;br&gt;La base de données des enregistrements d&apos;effacement est inaccessible. Les effacements ne sont pas enregistrés et aucun rapport ne peut en être établi tant qu&apos;elle reste inaccessible.</translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Enregistrements d&apos;effacement</translation>
    </message>
</context>
<context>
    <name>TraceTickTrees</name>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selection Not Saved&lt;/span&gt;&lt;br&gt;The chosen traces could not be saved (%2). Erase Now and scheduled erasures still use the selection saved before.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Sélection non enregistrée&lt;/span&gt;&lt;br&gt;Les traces choisies n&apos;ont pas pu être enregistrées (%2). « Effacer maintenant » et les effacements planifiés utilisent encore la sélection enregistrée auparavant.</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Effacer les traces</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Processus terminé</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Résumé de l&apos;effacement</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Taille totale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Not Erased</source>
        <translation>Non effacé</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Rien trouvé</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> supprimés</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 supprimés ; %2 éléments sur %3 non effacés</translation>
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
        <translation>Détails de la nouvelle version :&lt;br&gt;</translation>
    </message>
    <message>
        <source>New version details: </source>
        <translation>Détails de la nouvelle version : </translation>
    </message>
    <message>
        <source>Update: Kestrova File Eraser </source>
        <translation>Mise à jour : Kestrova File Eraser </translation>
    </message>
</context>
<context>
    <name>UpdateWizard</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Mise à jour </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Rechercher les mises à jour </translation>
    </message>
    <message>
        <source>&lt;p&gt;Click on &apos;Check for Updates&apos; below to check for new updates for &lt;/p&gt;&lt;p&gt;Kestrova File Eraser. An active internet connection is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cliquez ci-dessous sur « Rechercher les mises à jour » pour rechercher les mises à jour de &lt;/p&gt;&lt;p&gt;Kestrova File Eraser. Une connexion Internet active est nécessaire.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>Votre application dispose de toutes les dernières mises à jour</translation>
    </message>
    <message>
        <source>Could not check for updates: the update server could not be reached.</source>
        <translation>Impossible de rechercher les mises à jour : le serveur de mise à jour est injoignable.</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Effacement des données</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Effacement en cours</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Effacement terminé</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Complete</source>
        <translation>Effacement des fichiers et dossiers terminé</translation>
    </message>
    <message>
        <source>Selected files and folders have been erased.</source>
        <translation>Les fichiers et dossiers sélectionnés ont été effacés.</translation>
    </message>
    <message>
        <source>Traces Erasure Complete</source>
        <translation>Effacement des traces terminé</translation>
    </message>
    <message>
        <source>Traces have been erased. Restart your computer to allow changes to take effect.</source>
        <translation>Les traces ont été effacées. Redémarrez l&apos;ordinateur pour que les modifications prennent effet.</translation>
    </message>
    <message>
        <source>Erasure Aborted</source>
        <translation>Effacement interrompu</translation>
    </message>
    <message>
        <source>Free Space of the selected volume aborted.</source>
        <translation>L&apos;effacement de l&apos;espace libre du volume sélectionné a été interrompu.</translation>
    </message>
    <message>
        <source>Free Space of the selected volume erased.</source>
        <translation>L&apos;espace libre du volume sélectionné a été effacé.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Échec de l&apos;effacement</translation>
    </message>
    <message>
        <source>Free Space of the selected volume failed.</source>
        <translation>L&apos;effacement de l&apos;espace libre du volume sélectionné a échoué.</translation>
    </message>
    <message>
        <source>Selected volume has been aborted.</source>
        <translation>L&apos;effacement du volume sélectionné a été interrompu.</translation>
    </message>
    <message>
        <source>Volume Erasure Complete</source>
        <translation>Effacement du volume terminé</translation>
    </message>
    <message>
        <source>Selected volume has been erased.</source>
        <translation>Le volume sélectionné a été effacé.</translation>
    </message>
    <message>
        <source>Volume Erasure Failed</source>
        <translation>Échec de l&apos;effacement du volume</translation>
    </message>
    <message>
        <source>Selected volume has been failed.</source>
        <translation>L&apos;effacement du volume sélectionné a échoué.</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Effacement des traces</translation>
    </message>
    <message>
        <source>Erasing Free Space</source>
        <translation>Effacement de l&apos;espace libre</translation>
    </message>
    <message>
        <source>Erasing Files &amp; Folders</source>
        <translation>Effacement des fichiers et dossiers</translation>
    </message>
    <message>
        <source>Erasing Volume</source>
        <translation>Effacement du volume</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Planifier l&apos;effacement</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>Effacement en cours  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Chemin : </translation>
    </message>
    <message>
        <source>Erasing: </source>
        <translation>Effacement : </translation>
    </message>
    <message>
        <source>In Progress  [ %1% ]</source>
        <translation>En cours  [ %1% ]</translation>
    </message>
    <message>
        <source>Stop Erasure</source>
        <translation>Arrêter l&apos;effacement</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Voulez-vous arrêter le processus en cours ?</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Arrêter le processus</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Aborted</source>
        <translation>Effacement des fichiers et dossiers interrompu</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 items erased, %3 not erased.</source>
        <translation>L&apos;effacement a été arrêté : %1 éléments sur %2 effacés, %3 non effacés.</translation>
    </message>
    <message>
        <source>Erasure Incomplete</source>
        <translation>Effacement incomplet</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Incomplete</source>
        <translation>Effacement des fichiers et dossiers incomplet</translation>
    </message>
    <message>
        <source>%1 of %2 items erased, %3 not erased. The result page shows which.</source>
        <translation>%1 éléments sur %2 effacés, %3 non effacés. La page de résultats indique lesquels.</translation>
    </message>
    <message>
        <source>Traces Erasure Aborted</source>
        <translation>Effacement des traces interrompu</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 traces erased, %3 not erased.</source>
        <translation>L&apos;effacement a été arrêté : %1 traces sur %2 effacées, %3 non effacées.</translation>
    </message>
    <message>
        <source>Traces Erasure Incomplete</source>
        <translation>Effacement des traces incomplet</translation>
    </message>
    <message>
        <source>%1 of %2 traces erased, %3 not erased. The result page shows which.</source>
        <translation>%1 traces sur %2 effacées, %3 non effacées. La page de résultats indique lesquelles.</translation>
    </message>
</context>
</TS>
