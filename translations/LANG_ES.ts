<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>© Kestrova. All rights reserved.</source>
        <translation>© Kestrova. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>SO:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Contactar con soporte</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>Ver licencia</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contactar con soporte</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>Espere, por favor</translation>
    </message>
</context>
<context>
    <name>CGoogleDriveAPI</name>
    <message>
        <source>token.json could be read by other users of this computer, so it was deleted unused. The token program must make it readable by you alone.</source>
        <translation>token.json podía ser leído por otros usuarios de este equipo, por lo que se eliminó sin usarlo. El programa de tokens debe hacer que solo usted pueda leerlo.</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
</context>
<context>
    <name>ConnectCloud</name>
    <message>
        <source>Connect to Cloud</source>
        <translation>Conectar a la nube</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>Ha introducido una URL web no válida. No se pudo conectar a la nube.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Conexión a la nube</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>No se puede conectar.</translation>
    </message>
    <message>
        <source>Either user ID or Password is not correct</source>
        <translation>El ID de usuario o la contraseña no son correctos</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>Database Connection</source>
        <translation>Conexión a la base de datos</translation>
    </message>
    <message>
        <source>Connect to the erasure records database</source>
        <translation>Conectar con la base de datos de registros de borrado</translation>
    </message>
    <message>
        <source>Every erasure is recorded in a MySQL/MariaDB database, from which erasure reports are made. Skip to erase without records.</source>
        <translation>Cada borrado se registra en una base de datos MySQL/MariaDB, a partir de la cual se crean los informes de borrado. Pulse Omitir para borrar sin registros.</translation>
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
        <translation>Puerto</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Database name</source>
        <translation>Nombre de la base de datos</translation>
    </message>
    <message>
        <source>Use TLS and verify the server certificate (remote servers)</source>
        <translation>Usar TLS y verificar el certificado del servidor (servidores remotos)</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Certificado de CA</translation>
    </message>
    <message>
        <source>system certificates</source>
        <translation>certificados del sistema</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Enter the host, the user name and the password of the database server.</source>
        <translation>Introduzca el host, el nombre de usuario y la contraseña del servidor de base de datos.</translation>
    </message>
    <message>
        <source>The database name may hold only letters, digits and &quot;_&quot; (at most 64).</source>
        <translation>El nombre de la base de datos solo puede contener letras, dígitos y «_» (64 como máximo).</translation>
    </message>
    <message>
        <source>The database layer is not available.</source>
        <translation>La capa de base de datos no está disponible.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>The database could not be opened: %1</source>
        <translation>No se pudo abrir la base de datos: %1</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Conectado.</translation>
    </message>
</context>
<context>
    <name>DiskCardWidget</name>
    <message>
        <source>Cloud drives cannot be erased here.</source>
        <translation>Las unidades en la nube no se pueden borrar aquí.</translation>
    </message>
    <message>
        <source>This drive is locked.</source>
        <translation>Esta unidad está bloqueada.</translation>
    </message>
    <message>
        <source>This drive is not ready.</source>
        <translation>Esta unidad no está lista.</translation>
    </message>
    <message>
        <source>The system volume cannot be erased as a whole.</source>
        <translation>El volumen del sistema no se puede borrar entero.</translation>
    </message>
    <message>
        <source>No raw access to this volume.</source>
        <translation>Sin acceso directo a este volumen.</translation>
    </message>
    <message>
        <source>This drive is no longer connected.</source>
        <translation>Esta unidad ya no está conectada.</translation>
    </message>
    <message>
        <source>%1 reserved: not reachable</source>
        <translation>%1 reservados, sin acceso</translation>
    </message>
    <message>
        <source>The Google Drive sign-in program is not installed.</source>
        <translation>Falta el programa de acceso a Google Drive.</translation>
    </message>
    <message>
        <source>Size not known</source>
        <translation>Tamaño desconocido</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Descargando archivos</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Descarga en curso...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Actualización descargada</translation>
    </message>
    <message>
        <source>The update of Kestrova File Eraser was downloaded and its signature checked.</source>
        <translation>La actualización de Kestrova File Eraser se descargó y se comprobó su firma.</translation>
    </message>
    <message>
        <source>Click on OK to close Kestrova File Eraser and start the installer.</source>
        <translation>Haga clic en Aceptar para cerrar Kestrova File Eraser e iniciar el instalador.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Borrar archivos y carpetas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add the files and folders that are to be erased. You can use the option &apos;Search &amp;amp; Erase&apos; to find and erase files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Añada los archivos y carpetas que se van a borrar. Con la opción «Buscar y borrar» puede encontrar y borrar archivos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Files/Folders to Erase</source>
        <translation>Añadir archivos/carpetas para borrar</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>Buscar y borrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Añadir</translation>
    </message>
    <message numerus="yes">
        <source>Protected system locations inside this folder are left out: %n folder(s) or file(s) are not erased.</source>
        <translation>
            <numerusform>Las ubicaciones protegidas del sistema en esta carpeta se omiten: %n carpeta o archivo no se borra.</numerusform>
            <numerusform>Las ubicaciones protegidas del sistema en esta carpeta se omiten: %n carpetas o archivos no se borran.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Item to Erase</source>
        <translation>Elegir elementos para borrar</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;File or Folder Not Found&lt;/span&gt;&lt;br&gt;%2 does not exist, so it was not added.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Archivo o carpeta no encontrado&lt;/span&gt;&lt;br&gt;%2 no existe, por lo que no se ha añadido.</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Buscar y borrar</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Records Found&lt;/span&gt;&lt;br&gt;No records matching with provided criteria found.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No se encontraron resultados&lt;/span&gt;&lt;br&gt;No se encontró ningún elemento que coincida con los criterios indicados.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Marked rows hold protected system locations: they are left out of the counts and are not erased.</source>
        <translation>Las filas marcadas contienen ubicaciones protegidas del sistema: no se cuentan ni se borran.</translation>
    </message>
    <message>
        <source>Some rows are on a file system that writes new blocks instead of overwriting (copy-on-write): what they hold may remain on the medium until the free space is erased, and they are not reported erased.</source>
        <translation>Algunas filas están en un sistema de archivos que escribe bloques nuevos en lugar de sobrescribir (copia en escritura): su contenido puede quedar en el soporte hasta que se borre el espacio libre, y no se informan como borradas.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Add the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Ningún archivo ni carpeta&lt;/span&gt;&lt;br&gt;Añada los archivos y carpetas que se van a borrar.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Select the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Ningún archivo ni carpeta&lt;/span&gt;&lt;br&gt;Seleccione los archivos y carpetas que se van a borrar.</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Añadir archivo o carpeta</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Proceso completado</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Resumen del borrado</translation>
    </message>
    <message>
        <source>No </source>
        <translation>N.º </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Tamaño total</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Proceso cancelado</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Error en el proceso</translation>
    </message>
    <message>
        <source>Not All Items Erased</source>
        <translation>No se borraron todos los elementos</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> eliminados</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 eliminados; %2 de %3 elementos sin borrar</translation>
    </message>
</context>
<context>
    <name>EraseSummary</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Esta página aún no está disponible.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Borrar rastros&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione elementos y haga clic en «Borrar ahora» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      Rastros de aplicaciones     </translation>
    </message>
    <message>
        <source>     Browsing Activity     </source>
        <translation>     Navegación     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  Rastros del sistema     </translation>
    </message>
    <message>
        <source>Erase traces created by applications, web browsers and operating system. This option removes the usage footprint from your computer.</source>
        <translation>Borre los rastros que dejan las aplicaciones, los navegadores web y el sistema operativo. Esta opción elimina la huella de uso de su equipo.</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Borrar espacio libre</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Borre el espacio libre de sus volúmenes para eliminar definitivamente los datos borrados. Los datos existentes en el volumen no se ven afectados. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 Free of %2</source>
        <translation>%1 libres de %2</translation>
    </message>
</context>
<context>
    <name>EraseVolume</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Borrar volumen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase all data permanently in the selected volume. Backup any important files before performing erasure. The operating system files remain intact even if you select the boot volume for erasure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Borre definitivamente todos los datos del volumen seleccionado. Haga una copia de los archivos importantes antes del borrado. Los archivos del sistema operativo se conservan aunque elija el volumen de arranque.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>Confirmar para continuar</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Confirmar el borrado</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>Esta acción borrará definitivamente los datos seleccionados.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>To be erased: everything on volume %1, %2.</source>
        <translation>Se borrará: todo el volumen %1, %2.</translation>
    </message>
    <message>
        <source>To be erased: the free space of %1, %2 of %3.</source>
        <translation>Se borrará: el espacio libre de %1, %2 de %3.</translation>
    </message>
    <message>
        <source>To be erased: 1 item, %1.</source>
        <translation>Se borrará: 1 elemento, %1.</translation>
    </message>
    <message>
        <source>To be erased: %1 items, %2.</source>
        <translation>Se borrarán: %1 elementos, %2.</translation>
    </message>
</context>
<context>
    <name>FileFolderChooser</name>
    <message>
        <source>Select File or Folder</source>
        <translation>Seleccionar archivo o carpeta</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Tipo de archivo:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Invalid Selection&lt;/span&gt;&lt;br&gt;You have chosen to erase operating system folder.
This is an invalid selection and can&apos;t be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selección no válida&lt;/span&gt;&lt;br&gt;Ha elegido borrar una carpeta del sistema operativo.
Esta selección no es válida y no se puede borrar.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Buscar archivos</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Proceso completado</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Resumen del borrado</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Completed.</source>
        <translation>Proceso de borrado del espacio libre del volumen seleccionado completado.</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Aborted.</source>
        <translation>Proceso de borrado del espacio libre del volumen seleccionado cancelado.</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Failed.</source>
        <translation>Proceso de borrado del espacio libre del volumen seleccionado fallido.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Completed.</source>
        <translation>Proceso de borrado de los datos del volumen seleccionado completado.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Aborted.</source>
        <translation>Proceso de borrado de los datos del volumen seleccionado cancelado.</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Failed.</source>
        <translation>Proceso de borrado de los datos del volumen seleccionado fallido.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>Erased Size</source>
        <translation>Tamaño borrado</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Espacio total</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Tamaño total</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Proceso cancelado</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Error en el proceso</translation>
    </message>
    <message>
        <source>%1: %2 not reached</source>
        <translation>%1: %2 sin alcanzar</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Abrir el manual de ayuda</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>Archivos y carpetas</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Borre archivos y carpetas confidenciales que ya no necesita.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Borre el espacio libre del volumen elegido.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Rastros</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Borre los rastros para eliminar sus huellas.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Consulte y descargue los informes de borrado.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Erase of selected volume</source>
        <translation>Borrado del volumen elegido</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Programe tareas de borrado.</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Conectar con Kestrova Cloud</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>¿Seguro que desea salir de la aplicación?</translation>
    </message>
</context>
<context>
    <name>KestrovaFileEraser</name>
    <message>
        <source>Adding File/Folder...</source>
        <translation>Añadiendo archivo/carpeta...</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation type="unfinished">Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Log directory does not exist. Create it?</source>
        <translation>La carpeta del registro no existe. ¿Crearla?</translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help manual at %1 could not be opened.</source>
        <translation>No se pudo abrir el manual de ayuda en %1.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; is not opened: only a web address or a PDF, HTML or CHM document in the program folder can be the help manual.</source>
        <translation>El manual de ayuda «%1» no se abre: solo una dirección web o un documento PDF, HTML o CHM de la carpeta del programa puede ser el manual de ayuda.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; does not exist.</source>
        <translation>El manual de ayuda «%1» no existe.</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir el manual de ayuda «%1».</translation>
    </message>
</context>
<context>
    <name>KestrovaMain</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation>Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Abrir el manual de ayuda</translation>
    </message>
    <message>
        <source>Update Kestrova File Eraser</source>
        <translation>Actualizar Kestrova File Eraser</translation>
    </message>
    <message>
        <source> Erase Files &amp;&amp; Folders</source>
        <translation> Archivos &amp;&amp; carpetas</translation>
    </message>
    <message>
        <source> Erase Free Space</source>
        <translation> Espacio libre</translation>
    </message>
    <message>
        <source> Erase Traces</source>
        <translation> Borrar rastros</translation>
    </message>
    <message>
        <source> Erase Volume</source>
        <translation> Borrar volumen</translation>
    </message>
    <message>
        <source> Schedule Erasure</source>
        <translation> Programar borrado</translation>
    </message>
    <message>
        <source> Reports</source>
        <translation> Informes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>Archivos y carpetas</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Borre archivos y carpetas confidenciales que ya no necesita.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Borre el espacio libre del volumen elegido.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Rastros</translation>
    </message>
    <message>
        <source>Erase traces to remove usage footprints.</source>
        <translation>Borre los rastros para eliminar las huellas de uso.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Erase complete volume.</source>
        <translation>Borrar el volumen completo.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Programe tareas de borrado.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Consulte y descargue los informes de borrado.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Exit Application&lt;/span&gt;&lt;br&gt;Do you want to exit the application?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Salir de la aplicación&lt;/span&gt;&lt;br&gt;¿Desea salir de la aplicación?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Help Manual&lt;/span&gt;&lt;br&gt;%2</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Manual de ayuda&lt;/span&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Application has all latest updates.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Asistente de actualización&lt;/span&gt;&lt;br&gt;La aplicación tiene todas las actualizaciones.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Could not check for updates: the update server could not be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Asistente de actualización&lt;/span&gt;&lt;br&gt;No se pudieron buscar actualizaciones: no se puede acceder al servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Conectar con Kestrova Cloud</translation>
    </message>
    <message>
        <source>Connected to Kestrova Cloud</source>
        <translation>Conectado a Kestrova Cloud</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Seleccionar para borrar</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume that is to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Ningún volumen seleccionado&lt;/span&gt;&lt;br&gt;Seleccione el volumen que desea borrar.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume to proceed with free space erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Ningún volumen seleccionado&lt;/span&gt;&lt;br&gt;Seleccione un volumen para borrar su espacio libre.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Data on %2 Will Be Lost&lt;/span&gt;&lt;br&gt;Everything on the volume %3 (%4) will be erased beyond recovery, also its file system. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Se perderán todos los datos de %2&lt;/span&gt;&lt;br&gt;Todo el contenido del volumen %3 (%4) se borrará sin posibilidad de recuperación, también su sistema de archivos. ¿Desea borrarlo?</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the cloud account %2 will be deleted. Deleted files stay in the provider&apos;s deleted-files area as long as the provider keeps them. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Se eliminarán todos los archivos de la cuenta&lt;/span&gt;&lt;br&gt;Se eliminará todo el contenido de la cuenta en la nube %2. Los archivos eliminados permanecen en la papelera del proveedor mientras este los conserve. ¿Desea borrarla?</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Borrar volumen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the Google Drive account %2 will be deleted permanently, without going to its trash, and cannot be restored. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Se eliminarán todos los archivos de la cuenta&lt;/span&gt;&lt;br&gt;Todo el contenido de la cuenta de Google Drive %2 se eliminará de forma permanente, sin pasar por la papelera, y no se podrá restaurar. ¿Desea borrarla?</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>No acepto</translation>
    </message>
</context>
<context>
    <name>MainWipeThread</name>
    <message>
        <source>Completed</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Not enough memory to start the erasure; nothing was erased.</source>
        <translation>No hay memoria suficiente para iniciar el borrado; no se ha borrado nada.</translation>
    </message>
    <message>
        <source>Failed to insert data on cloud</source>
        <translation>No se pudieron guardar los datos en la nube.</translation>
    </message>
</context>
<context>
    <name>MassageBoxDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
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
        <translation>Espere, este proceso tardará desde varios </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>segundos hasta unos minutos </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tiempo transcurrido: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB de  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiados) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Velocidad de transferencia: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> KB/s </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>The update could not be downloaded or its signature did not pass the check. Nothing was started.</source>
        <translation>No se pudo descargar la actualización o su firma no superó la comprobación. No se inició nada.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was not started.</source>
        <translation>El instalador descargado no superó la verificación y no se inició.</translation>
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
        <translation type="unfinished">Sin verificación</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation type="unfinished">Verificación aleatoria</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation type="unfinished">Verificación total</translation>
    </message>
    <message>
        <source>Unknown Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Pass</source>
        <translation>pasada de escritura</translation>
    </message>
    <message>
        <source>Write Passes</source>
        <translation>pasadas de escritura</translation>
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
        <translation type="unfinished">Verificación</translation>
    </message>
    <message>
        <source>Login Successful</source>
        <translation>Inicio de sesión correcto</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account.</source>
        <translation>Ha iniciado sesión correctamente en su cuenta en la nube.</translation>
    </message>
    <message>
        <source>Confirm Logout</source>
        <translation>Confirmar cierre de sesión</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>¿Seguro que desea cerrar la sesión de su cuenta en la nube?</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>Carga completada</translation>
    </message>
    <message>
        <source>Selected report uploaded successfully.</source>
        <translation>El informe seleccionado se ha cargado correctamente.</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>Failed to upload data. Please check your connection and try again.</source>
        <translation>No se pudieron cargar los datos. Compruebe la conexión e inténtelo de nuevo.</translation>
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
        <translation>Lista de contactos</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>Historial de mensajes</translation>
    </message>
    <message>
        <source>Received Files</source>
        <translation>Archivos recibidos</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Información de inicio de sesión</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Configuración de informes</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Borrar rastros</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Borrar espacio libre</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Borrar archivos y carpetas</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Borrar volumen</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>Borrado programado</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID de proceso</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Borrados</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Newer processes</source>
        <translation>Procesos más recientes</translation>
    </message>
    <message>
        <source>Older processes</source>
        <translation>Procesos más antiguos</translation>
    </message>
    <message>
        <source>The erasure records cannot be read from the database.</source>
        <translation>No se pueden leer los registros de borrado de la base de datos.</translation>
    </message>
    <message>
        <source>No erasure process was stored in this range.</source>
        <translation>No se guardó ningún proceso de borrado en este intervalo.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Guardar como XML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Show the report</source>
        <translation>Mostrar el informe</translation>
    </message>
    <message>
        <source>%1 of %2 items erased</source>
        <translation>%1 de %2 elementos borrados</translation>
    </message>
    <message>
        <source>%1-%2 of %3</source>
        <translation>%1-%2 de %3</translation>
    </message>
    <message>
        <source>Send this report to the cloud</source>
        <translation>Enviar este informe a la nube</translation>
    </message>
    <message>
        <source>Log in to your cloud account to upload reports.</source>
        <translation>Inicie sesión en su cuenta en la nube para cargar informes.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Guardar como XML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Report Preview: %1</source>
        <translation>Vista previa del informe: %1</translation>
    </message>
    <message>
        <source>The report of %1 cannot be shown.&lt;br&gt;%2</source>
        <translation>No se puede mostrar el informe de %1.&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>ReportSaveDlg</name>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamaño de papel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>Proceso %1</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Enter a folder and a file name without \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>Indique una carpeta y un nombre de archivo sin \ / : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Writing the report...</source>
        <translation>Escribiendo el informe...</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>El informe se detuvo.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Report Saved</source>
        <translation>Informe guardado</translation>
    </message>
    <message>
        <source>The report was saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</source>
        <translation>El informe se guardó como&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Replace Report</source>
        <translation>Reemplazar informe</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;exists already. Replace it?</source>
        <translation>El archivo&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Not saved: the file exists already.</source>
        <translation>No guardado: el archivo ya existe.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>No guardado.</translation>
    </message>
    <message>
        <source>Report Not Saved</source>
        <translation>Informe no guardado</translation>
    </message>
    <message>
        <source>The report could not be saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</source>
        <translation>No se pudo guardar el informe como&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
</context>
<context>
    <name>ReportSetting</name>
    <message>
        <source>Report Settings</source>
        <translation>Configuración de informes</translation>
    </message>
    <message>
        <source>Every report names the persons who erased and validated, and shows the header, the logo, the watermark and the signatures chosen here.</source>
        <translation>Cada informe nombra a las personas que borraron y validaron, y muestra el encabezado, el logotipo, la marca de agua y las firmas elegidos aquí.</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>Responsable del borrado</translation>
    </message>
    <message>
        <source>Erasure person&apos;s department</source>
        <translation>Departamento del responsable</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validador</translation>
    </message>
    <message>
        <source>Validator&apos;s department</source>
        <translation>Departamento del validador</translation>
    </message>
    <message>
        <source>Report header</source>
        <translation>Encabezado del informe</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Firma del técnico</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Validator&apos;s signature</source>
        <translation>Firma del validador</translation>
    </message>
    <message>
        <source>Top logo</source>
        <translation>Logotipo superior</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>The settings are saved, but these pictures cannot be read; reports are made without them:&lt;br&gt;%1</source>
        <translation>La configuración se ha guardado, pero estas imágenes no se pueden leer; los informes se crearán sin ellas:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>%1 failed</source>
        <translation>%1 fallidos</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <translation>%1 cancelados</translation>
    </message>
    <message>
        <source>%1 ignored</source>
        <translation>%1 omitidos</translation>
    </message>
    <message>
        <source>%1 with another status</source>
        <translation>%1 con otro estado</translation>
    </message>
    <message>
        <source>The report folder &quot;%1&quot; could not be created: %2</source>
        <translation>No se pudo crear la carpeta de informes &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 more items are in the saved report.</source>
        <translation>El informe guardado contiene %1 elementos más.</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Borrar rastros</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Borrar espacio libre</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Borrar archivos y carpetas</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>Borrar volumen</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>Borrado programado</translation>
    </message>
    <message>
        <source>Desktop shell list</source>
        <translation>Lista del shell del escritorio</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>process record %1, item records %2</source>
        <translation>registro del proceso %1, registros de elementos %2</translation>
    </message>
    <message>
        <source>Erasure Report</source>
        <translation>Informe de borrado</translation>
    </message>
    <message>
        <source>Process %1 · report written %2</source>
        <translation>Proceso %1 · informe escrito el %2</translation>
    </message>
    <message>
        <source>Erasure report of process %1</source>
        <translation>Informe de borrado del proceso %1</translation>
    </message>
    <message>
        <source>digest %1</source>
        <translation>resumen %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>ID de proceso</translation>
    </message>
    <message>
        <source>Erasure type</source>
        <translation>Tipo de borrado</translation>
    </message>
    <message>
        <source>Process mode</source>
        <translation>Modo del proceso</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sent to the cloud</source>
        <translation>Enviado a la nube</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Borrados</translation>
    </message>
    <message>
        <source>Not erased</source>
        <translation>No borrados</translation>
    </message>
    <message>
        <source>Item records not erased</source>
        <translation>Registros de elementos no borrados</translation>
    </message>
    <message>
        <source>Bytes erased</source>
        <translation>Bytes borrados</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>OS version</source>
        <translation>Versión del sistema</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Computer type</source>
        <translation>Tipo de equipo</translation>
    </message>
    <message>
        <source>Erased with</source>
        <translation>Borrado con</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Report digest (MD5)</source>
        <translation>Resumen del informe (MD5)</translation>
    </message>
    <message>
        <source>none recorded</source>
        <translation>ninguno registrado</translation>
    </message>
    <message>
        <source>Report date</source>
        <translation>Fecha del informe</translation>
    </message>
    <message>
        <source>Not every item was erased: %1 of %2 items were not erased. Their status is listed below.</source>
        <translation>No se borraron todos los elementos: %1 de %2 elementos no se borraron. Su estado se indica a continuación.</translation>
    </message>
    <message>
        <source>The process record and its item records do not agree (items, erased, not erased: %1 in the process record, %2 in the item records). The items are listed as stored.</source>
        <translation>El registro del proceso y los de sus elementos no coinciden (elementos, borrados, no borrados: %1 en el registro del proceso, %2 en los de los elementos). Los elementos se listan tal como se guardaron.</translation>
    </message>
    <message>
        <source>The process was stopped before it ended.</source>
        <translation>El proceso se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>The records hold no digest for this process.</source>
        <translation>Los registros no contienen ningún resumen para este proceso.</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>Responsable del borrado</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validador</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>The records hold no items for this process.</source>
        <translation>Los registros no contienen elementos para este proceso.</translation>
    </message>
    <message>
        <source>Files, folders and other items</source>
        <translation>Archivos, carpetas y otros elementos</translation>
    </message>
    <message>
        <source>Unused space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volúmenes</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <translation>Tamaño (bytes)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Unused space (bytes)</source>
        <translation>Espacio libre (bytes)</translation>
    </message>
    <message>
        <source>Erased (bytes)</source>
        <translation>Borrado (bytes)</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectores</translation>
    </message>
    <message>
        <source>Erased sectors</source>
        <translation>Sectores borrados</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar el informe como &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no file name is given.</source>
        <translation>no se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>la carpeta &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>existe una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>ya existe un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>no se escribió nada.</translation>
    </message>
    <message>
        <source>the report could not be written.</source>
        <translation>no se pudo escribir el informe.</translation>
    </message>
    <message>
        <source>There is no database connection.</source>
        <translation>No hay conexión con la base de datos.</translation>
    </message>
    <message>
        <source>The process could not be read from the database: %1</source>
        <translation>No se pudo leer el proceso de la base de datos: %1</translation>
    </message>
    <message>
        <source>The database holds no process &quot;%1&quot;.</source>
        <translation>La base de datos no contiene ningún proceso &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The item records could not be read from the database: %1</source>
        <translation>No se pudieron leer los registros de elementos de la base de datos: %1</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>El informe se detuvo.</translation>
    </message>
    <message>
        <source>The item records of the process changed while the report was written; write it again.</source>
        <translation>Los registros de elementos del proceso cambiaron mientras se escribía el informe; vuelva a escribirlo.</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>Proceso %1</translation>
    </message>
    <message>
        <source>the PDF document could not be started.</source>
        <translation>no se pudo iniciar el documento PDF.</translation>
    </message>
    <message>
        <source>the pages of the report could not be counted.</source>
        <translation>no se pudieron contar las páginas del informe.</translation>
    </message>
    <message>
        <source>the XML document could not be written.</source>
        <translation>no se pudo escribir el documento XML.</translation>
    </message>
</context>
<context>
    <name>Rescheduletask</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Schedule Now</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Programar tarea</translation>
    </message>
    <message>
        <source>Specify your preferences to schedule the task.</source>
        <translation>Indique cuándo debe ejecutarse la tarea.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Ejecutar:</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>Repetición:</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>Cada:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>semanas, el:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>En cada inicio</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Programar el borrado</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>Programación correcta</translation>
    </message>
    <message>
        <source>The task has been rescheduled successfully.</source>
        <translation>La tarea se reprogramó correctamente.</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>No se encontró la ruta del ejecutable.</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Fecha/hora no válida</translation>
    </message>
    <message>
        <source>Select a valid Date/Time to schedule the task.</source>
        <translation>Elija una fecha y hora válidas para programar la tarea.</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>Nombre de tarea no válido</translation>
    </message>
    <message>
        <source>This task&apos;s name is not one the program accepts.</source>
        <translation>El nombre de esta tarea no es uno que el programa acepte.</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>No se pudo iniciar el Programador de tareas.</translation>
    </message>
    <message>
        <source>The task was not rescheduled: %1</source>
        <translation>La tarea no se reprogramó: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ScheduleWipingWizard</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>Programar borrado</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Borrado en curso</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>Borrado en curso  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Ruta: </translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>Programar borrado</translation>
    </message>
    <message>
        <source>This page is not available yet.</source>
        <translation>Esta página aún no está disponible.</translation>
    </message>
    <message>
        <source>No Task Name</source>
        <translation>Sin nombre de tarea</translation>
    </message>
    <message>
        <source>Enter a task name to schedule your task.</source>
        <translation>Introduzca un nombre de tarea para programarla.</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Seleccionar tarea</translation>
    </message>
    <message>
        <source>Please select any one task.</source>
        <translation>Seleccione una tarea.</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Ejecutar:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Choose items:</source>
        <translation>Elementos:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Existing Task</source>
        <translation>Tareas existentes</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Nombre de la tarea:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>Repetición:</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>Cada:</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>semanas, el:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>Archivos y carpetas</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Borrar rastros</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of traces created by applications, web browsers and operating system.</source>
        <translation>Cree una tarea y prográmela para automatizar el borrado de los rastros que dejan las aplicaciones, los navegadores web y el sistema operativo.</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of data from specific paths.</source>
        <translation>Cree una tarea y prográmela para automatizar el borrado de los datos de ubicaciones concretas.</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>En cada inicio</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Select Option:</source>
        <translation>Elija una opción:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>Nombre de tarea no válido</translation>
    </message>
    <message>
        <source>A task name may hold letters, digits, blanks, &quot;_&quot;, &quot;-&quot; and &quot;.&quot; (not at its start or end), at most 200 characters, and may not be a device name such as CON or NUL.</source>
        <translation>Un nombre de tarea puede contener letras, cifras, espacios, «_», «-» y «.» (ni al principio ni al final), 200 caracteres como máximo, y no puede ser un nombre de dispositivo como CON o NUL.</translation>
    </message>
    <message>
        <source>The name &quot;EraseTraces&quot; belongs to the traces task. Choose another name.</source>
        <translation>El nombre «EraseTraces» pertenece a la tarea de rastros. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nombre de la tarea</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Staus</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Desencadenador</translation>
    </message>
    <message>
        <source>Next Run Time</source>
        <translation>Próxima ejecución</translation>
    </message>
    <message>
        <source>Last Run Time</source>
        <translation>Última ejecución</translation>
    </message>
    <message>
        <source>No task</source>
        <translation>Sin tarea</translation>
    </message>
    <message>
        <source>No task file</source>
        <translation>Sin archivo</translation>
    </message>
    <message>
        <source>A task file without a scheduled task: it never runs.</source>
        <translation>Un archivo de tarea sin tarea programada: nunca se ejecuta.</translation>
    </message>
    <message>
        <source>A scheduled task without its task file: it erases nothing.</source>
        <translation>Una tarea programada sin su archivo: no borra nada.</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Eliminar la selección</translation>
    </message>
    <message>
        <source>Do you want to delete the selected tasks?</source>
        <translation>¿Desea eliminar las tareas seleccionadas?</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>No eliminadas</translation>
    </message>
    <message>
        <source>The task scheduler kept these tasks: %1</source>
        <translation>El programador conservó estas tareas: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>No se encontró la ruta del ejecutable.</translation>
    </message>
    <message>
        <source>No Items Selected</source>
        <translation>Ningún elemento elegido</translation>
    </message>
    <message>
        <source>Choose the files and folders the task erases with Browse.</source>
        <translation>Elija con Examinar los archivos y carpetas que borra la tarea.</translation>
    </message>
    <message>
        <source>No Traces Selected</source>
        <translation>Ningún rastro seleccionado</translation>
    </message>
    <message>
        <source>Select traces to schedule.</source>
        <translation>Seleccione los rastros que desea programar.</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Fecha/hora no válida</translation>
    </message>
    <message>
        <source>A task that runs once needs a start in the future.</source>
        <translation>Una tarea que se ejecuta una vez necesita un inicio en el futuro.</translation>
    </message>
    <message>
        <source>Scheduling Error</source>
        <translation>Error de programación</translation>
    </message>
    <message>
        <source>The task file could not be written: %1</source>
        <translation>No se pudo escribir el archivo de la tarea: %1</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>No se pudo iniciar el Programador de tareas.</translation>
    </message>
    <message>
        <source>The task was not created: %1</source>
        <translation>La tarea no se creó: %1</translation>
    </message>
    <message>
        <source>The task was created, but its power settings could not be set: %1</source>
        <translation>La tarea se creó, pero no se pudo ajustar su configuración de energía: %1</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>Programación correcta</translation>
    </message>
    <message>
        <source>Task created and configured successfully.</source>
        <translation>La tarea se creó y configuró correctamente.</translation>
    </message>
</context>
<context>
    <name>SearchResult</name>
    <message>
        <source>Find Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source> Folder</source>
        <translation> Carpeta</translation>
    </message>
    <message>
        <source> File</source>
        <translation> Archivo</translation>
    </message>
    <message>
        <source> Size</source>
        <translation> Tamaño</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Detener el proceso</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Stop Erasure&lt;/span&gt;&lt;br&gt;Do you want to stop the current process?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Detener el borrado&lt;/span&gt;&lt;br&gt;¿Desea detener el proceso en curso?</translation>
    </message>
    <message>
        <source>Select an item to erase.</source>
        <translation>Seleccione un elemento para borrar.</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Buscar y borrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nombre de archivo:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Separe varios nombres de archivo con « ; » (punto y coma)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ubicación:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Criterios de búsqueda no válidos.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File Name&lt;/span&gt;&lt;br&gt;Enter a file name you want to search for erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Sin nombre de archivo&lt;/span&gt;&lt;br&gt;Escriba el nombre de archivo que desea buscar para borrar.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Elija la ubicación en la que buscar.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Borrar rastros</translation>
    </message>
    <message>
        <source>Ignore File List</source>
        <translation>Lista de exclusión</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Opciones de borrado</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>This panel is not available yet.</source>
        <translation>Este panel aún no está disponible.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Remove Items</source>
        <translation>Quitar elementos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>Sin verificación</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Verificación aleatoria</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Verificación total</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Ubicación</translation>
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
        <translation>Este archivo o carpeta no está accesible ahora. Permanece en la lista.</translation>
    </message>
    <message>
        <source>Add files and folders to the &apos;Ignore File List&apos;. These files and folders will not be 
erased.</source>
        <translation>Añada archivos y carpetas a la «Lista de exclusión». Estos archivos y carpetas no se borrarán.</translation>
    </message>
    <message>
        <source>Click &apos;Add&apos; button to add files to the list.</source>
        <translation>Haga clic en «Añadir» para añadir archivos a la lista.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;List Not Saved&lt;/span&gt;&lt;br&gt;The list of files and folders that are not erased could not be saved (%2). Your change stays in this window but does not take effect until the list can be saved.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Lista no guardada&lt;/span&gt;&lt;br&gt;No se pudo guardar la lista de archivos y carpetas que no se borran (%2). Su cambio se mantiene en esta ventana, pero no surtirá efecto hasta que se pueda guardar la lista.</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (no disponible)</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      Rastros de aplicaciones     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Navegación     </translation>
    </message>
    <message>
        <source>    System Traces     </source>
        <translation>    Rastros del sistema     </translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>A new version of Kestrova File Eraser is available. </source>
        <translation>Hay una nueva versión de Kestrova File Eraser disponible. </translation>
    </message>
    <message>
        <source>A new major version of Kestrova File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>Ya está disponible una nueva versión principal de Kestrova File Eraser. ¿Desea actualizar a la nueva versión?</translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>An update of Kestrova File Eraser is available.</source>
        <translation>Hay una actualización de Kestrova File Eraser disponible.</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Kestrova File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Iniciando Kestrova File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Initializing Kestrova File Eraser...</source>
        <translation>Iniciando Kestrova File Eraser...</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Records Not Stored&lt;/span&gt;&lt;br&gt;The erasure records database cannot be reached. Erasures are not recorded, and no reports can be made of them, until it can be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Registros no guardados&lt;/span&gt;&lt;br&gt;No se puede acceder a la base de datos de registros de borrado. Los borrados no se registran ni se pueden generar informes de ellos hasta que vuelva a estar accesible.</translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Registros de borrado</translation>
    </message>
</context>
<context>
    <name>TraceTickTrees</name>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selection Not Saved&lt;/span&gt;&lt;br&gt;The chosen traces could not be saved (%2). Erase Now and scheduled erasures still use the selection saved before.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selección no guardada&lt;/span&gt;&lt;br&gt;No se pudieron guardar los rastros elegidos (%2). «Borrar ahora» y los borrados programados siguen usando la selección guardada antes.</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Borrar rastros</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Proceso completado</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>Resumen del borrado</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Tamaño total</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Not Erased</source>
        <translation>No borrado</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>No se encontró nada</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> eliminados</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 eliminados; %2 de %3 elementos sin borrar</translation>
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
        <translation>Detalles de la nueva versión:&lt;br&gt;</translation>
    </message>
    <message>
        <source>New version details: </source>
        <translation>Detalles de la nueva versión: </translation>
    </message>
    <message>
        <source>Update: Kestrova File Eraser </source>
        <translation>Actualización: Kestrova File Eraser </translation>
    </message>
</context>
<context>
    <name>UpdateWizard</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Actualización </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Buscar actualizaciones </translation>
    </message>
    <message>
        <source>&lt;p&gt;Click on &apos;Check for Updates&apos; below to check for new updates for &lt;/p&gt;&lt;p&gt;Kestrova File Eraser. An active internet connection is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Haga clic abajo en «Buscar actualizaciones» para buscar nuevas actualizaciones de &lt;/p&gt;&lt;p&gt;Kestrova File Eraser. Se necesita una conexión a Internet activa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>Su aplicación tiene todas las actualizaciones más recientes</translation>
    </message>
    <message>
        <source>Could not check for updates: the update server could not be reached.</source>
        <translation>No se pudieron buscar actualizaciones: no se puede acceder al servidor de actualizaciones.</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Borrado de datos</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Borrado en curso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Borrado completado</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Complete</source>
        <translation>Borrado de archivos y carpetas completado</translation>
    </message>
    <message>
        <source>Selected files and folders have been erased.</source>
        <translation>Se han borrado los archivos y carpetas seleccionados.</translation>
    </message>
    <message>
        <source>Traces Erasure Complete</source>
        <translation>Borrado de rastros completado</translation>
    </message>
    <message>
        <source>Traces have been erased. Restart your computer to allow changes to take effect.</source>
        <translation>Se han borrado los rastros. Reinicie el equipo para que los cambios surtan efecto.</translation>
    </message>
    <message>
        <source>Erasure Aborted</source>
        <translation>Borrado interrumpido</translation>
    </message>
    <message>
        <source>Free Space of the selected volume aborted.</source>
        <translation>Se ha interrumpido el borrado del espacio libre del volumen seleccionado.</translation>
    </message>
    <message>
        <source>Free Space of the selected volume erased.</source>
        <translation>Se ha borrado el espacio libre del volumen seleccionado.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Error en el borrado</translation>
    </message>
    <message>
        <source>Free Space of the selected volume failed.</source>
        <translation>Error al borrar el espacio libre del volumen seleccionado.</translation>
    </message>
    <message>
        <source>Selected volume has been aborted.</source>
        <translation>Se ha interrumpido el borrado del volumen seleccionado.</translation>
    </message>
    <message>
        <source>Volume Erasure Complete</source>
        <translation>Borrado del volumen completado</translation>
    </message>
    <message>
        <source>Selected volume has been erased.</source>
        <translation>Se ha borrado el volumen seleccionado.</translation>
    </message>
    <message>
        <source>Volume Erasure Failed</source>
        <translation>Error en el borrado del volumen</translation>
    </message>
    <message>
        <source>Selected volume has been failed.</source>
        <translation>Error al borrar el volumen seleccionado.</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Borrando rastros</translation>
    </message>
    <message>
        <source>Erasing Free Space</source>
        <translation>Borrando espacio libre</translation>
    </message>
    <message>
        <source>Erasing Files &amp; Folders</source>
        <translation>Borrando archivos y carpetas</translation>
    </message>
    <message>
        <source>Erasing Volume</source>
        <translation>Borrando volumen</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Programar borrado</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>Borrado en curso  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Ruta: </translation>
    </message>
    <message>
        <source>Erasing: </source>
        <translation>Borrando: </translation>
    </message>
    <message>
        <source>In Progress  [ %1% ]</source>
        <translation>En curso  [ %1% ]</translation>
    </message>
    <message>
        <source>Stop Erasure</source>
        <translation>Detener el borrado</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>¿Desea detener el proceso actual?</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Detener el proceso</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Aborted</source>
        <translation>Borrado de archivos y carpetas interrumpido</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 items erased, %3 not erased.</source>
        <translation>Se detuvo el borrado: %1 de %2 elementos borrados, %3 sin borrar.</translation>
    </message>
    <message>
        <source>Erasure Incomplete</source>
        <translation>Borrado incompleto</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Incomplete</source>
        <translation>Borrado de archivos y carpetas incompleto</translation>
    </message>
    <message>
        <source>%1 of %2 items erased, %3 not erased. The result page shows which.</source>
        <translation>%1 de %2 elementos borrados, %3 sin borrar. La página de resultados indica cuáles.</translation>
    </message>
    <message>
        <source>Traces Erasure Aborted</source>
        <translation>Borrado de rastros interrumpido</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 traces erased, %3 not erased.</source>
        <translation>Se detuvo el borrado: %1 de %2 rastros borrados, %3 sin borrar.</translation>
    </message>
    <message>
        <source>Traces Erasure Incomplete</source>
        <translation>Borrado de rastros incompleto</translation>
    </message>
    <message>
        <source>%1 of %2 traces erased, %3 not erased. The result page shows which.</source>
        <translation>%1 de %2 rastros borrados, %3 sin borrar. La página de resultados indica cuáles.</translation>
    </message>
</context>
</TS>
