<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>© Kestrova. All rights reserved.</source>
        <translation>© Kestrova. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>OS:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> サポートへのお問い合わせ</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>ライセンスを表示</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>サポートへのお問い合わせ</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>お待ちください</translation>
    </message>
</context>
<context>
    <name>CGoogleDriveAPI</name>
    <message>
        <source>token.json could be read by other users of this computer, so it was deleted unused. The token program must make it readable by you alone.</source>
        <translation>token.json はこのコンピューターの他のユーザーが読み取れる状態だったため、使用せずに削除しました。トークン プログラムは、このファイルをあなただけが読み取れるように作成する必要があります。</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>更新を確認しています...</translation>
    </message>
</context>
<context>
    <name>ConnectCloud</name>
    <message>
        <source>Connect to Cloud</source>
        <translation>クラウドに接続</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ユーザー ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>無効な Web URL が入力されました。クラウドに接続できませんでした。</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>クラウドに接続</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>接続できません。</translation>
    </message>
    <message>
        <source>Either user ID or Password is not correct</source>
        <translation>ユーザー ID またはパスワードが正しくありません</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>Database Connection</source>
        <translation>データベース接続</translation>
    </message>
    <message>
        <source>Connect to the erasure records database</source>
        <translation>消去記録データベースに接続</translation>
    </message>
    <message>
        <source>Every erasure is recorded in a MySQL/MariaDB database, from which erasure reports are made. Skip to erase without records.</source>
        <translation>すべての消去は MySQL/MariaDB データベースに記録され、そこから消去レポートが作成されます。記録せずに消去するには [スキップ] を選択します。</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>127.0.0.1</source>
        <translation>127.0.0.1</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Database name</source>
        <translation>データベース名</translation>
    </message>
    <message>
        <source>Use TLS and verify the server certificate (remote servers)</source>
        <translation>TLS を使用してサーバー証明書を検証する (リモート サーバー)</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>CA 証明書</translation>
    </message>
    <message>
        <source>system certificates</source>
        <translation>システムの証明書</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Enter the host, the user name and the password of the database server.</source>
        <translation>データベース サーバーのホスト、ユーザー名、パスワードを入力してください。</translation>
    </message>
    <message>
        <source>The database name may hold only letters, digits and &quot;_&quot; (at most 64).</source>
        <translation>データベース名に使用できるのは英字、数字、&quot;_&quot; のみです (最大 64 文字)。</translation>
    </message>
    <message>
        <source>The database layer is not available.</source>
        <translation>データベース層を利用できません。</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>The database could not be opened: %1</source>
        <translation>データベースを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>接続しました。</translation>
    </message>
</context>
<context>
    <name>DiskCardWidget</name>
    <message>
        <source>Cloud drives cannot be erased here.</source>
        <translation>クラウド ドライブはここでは消去できません。</translation>
    </message>
    <message>
        <source>This drive is locked.</source>
        <translation>このドライブはロックされています。</translation>
    </message>
    <message>
        <source>This drive is not ready.</source>
        <translation>このドライブは準備ができていません。</translation>
    </message>
    <message>
        <source>The system volume cannot be erased as a whole.</source>
        <translation>システム ボリュームは全体を消去できません。</translation>
    </message>
    <message>
        <source>No raw access to this volume.</source>
        <translation>このボリュームに直接アクセスできません。</translation>
    </message>
    <message>
        <source>This drive is no longer connected.</source>
        <translation>このドライブは接続されていません。</translation>
    </message>
    <message>
        <source>%1 reserved: not reachable</source>
        <translation>%1 は予約済み: 到達不可</translation>
    </message>
    <message>
        <source>The Google Drive sign-in program is not installed.</source>
        <translation>Google ドライブのサインイン プログラムがありません。</translation>
    </message>
    <message>
        <source>Size not known</source>
        <translation>サイズ不明</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>ファイルをダウンロードしています</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>更新をダウンロードしました</translation>
    </message>
    <message>
        <source>The update of Kestrova File Eraser was downloaded and its signature checked.</source>
        <translation>Kestrova File Eraser の更新をダウンロードし、署名を確認しました。</translation>
    </message>
    <message>
        <source>Click on OK to close Kestrova File Eraser and start the installer.</source>
        <translation>OK をクリックすると Kestrova File Eraser を終了してインストーラーを開始します。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderDlg</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>ファイルとフォルダーの消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add the files and folders that are to be erased. You can use the option &apos;Search &amp;amp; Erase&apos; to find and erase files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;消去するファイルとフォルダーを追加してください。「検索して消去」を使うと、ファイルを検索して消去できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Files/Folders to Erase</source>
        <translation>消去するファイル/フォルダーを追加</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>検索して消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>項目を追加</translation>
    </message>
    <message numerus="yes">
        <source>Protected system locations inside this folder are left out: %n folder(s) or file(s) are not erased.</source>
        <translation>
            <numerusform>このフォルダー内の保護されたシステムの場所は除外されます: %n 個のフォルダーまたはファイルは消去されません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Item to Erase</source>
        <translation>消去する項目の選択</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;File or Folder Not Found&lt;/span&gt;&lt;br&gt;%2 does not exist, so it was not added.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;ファイルまたはフォルダーが見つかりません&lt;/span&gt;&lt;br&gt;%2 は存在しないため、追加されませんでした。</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>検索して消去</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Records Found&lt;/span&gt;&lt;br&gt;No records matching with provided criteria found.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;一致する項目がありません&lt;/span&gt;&lt;br&gt;指定した条件に一致する項目は見つかりませんでした。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Marked rows hold protected system locations: they are left out of the counts and are not erased.</source>
        <translation>マークされた行には保護されたシステムの場所が含まれます。それらは数に含まれず、消去されません。</translation>
    </message>
    <message>
        <source>Some rows are on a file system that writes new blocks instead of overwriting (copy-on-write): what they hold may remain on the medium until the free space is erased, and they are not reported erased.</source>
        <translation>一部の行は、上書きせずに新しいブロックへ書き込むファイルシステム（コピーオンライト）上にあります。空き領域を消去するまで内容が媒体に残る可能性があり、消去済みとは報告されません。</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Add the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;ファイルまたはフォルダーがありません&lt;/span&gt;&lt;br&gt;消去するファイルとフォルダーを追加してください。</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File or Folder&lt;/span&gt;&lt;br&gt;Select the files and folders that are to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;ファイルまたはフォルダーがありません&lt;/span&gt;&lt;br&gt;消去するファイルとフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>ファイルとフォルダーを追加</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>処理が完了しました</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>消去の概要</translation>
    </message>
    <message>
        <source>No </source>
        <translation>番号 </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>合計サイズ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>処理が中止されました</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>処理に失敗しました</translation>
    </message>
    <message>
        <source>Not All Items Erased</source>
        <translation>一部の項目は消去されていません</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> 削除済み</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 削除済み、%3 項目中 %2 項目は消去されていません</translation>
    </message>
</context>
<context>
    <name>EraseSummary</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>このページはまだ利用できません。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;痕跡の消去&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;項目を選択し、「今すぐ消去」をクリックしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      アプリケーションの痕跡     </translation>
    </message>
    <message>
        <source>     Browsing Activity     </source>
        <translation>     閲覧履歴     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  システムの痕跡     </translation>
    </message>
    <message>
        <source>Erase traces created by applications, web browsers and operating system. This option removes the usage footprint from your computer.</source>
        <translation>アプリケーション、Web ブラウザー、オペレーティングシステムが残した痕跡を消去します。このオプションはコンピューターから使用の痕跡を取り除きます。</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>空き領域の消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ボリュームの空き領域を消去して、削除したデータを完全に取り除きます。ボリューム上の既存のデータには影響しません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 Free of %2</source>
        <translation>%2 中 %1 空き</translation>
    </message>
</context>
<context>
    <name>EraseVolume</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>ボリュームの消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase all data permanently in the selected volume. Backup any important files before performing erasure. The operating system files remain intact even if you select the boot volume for erasure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択したボリュームのすべてのデータを完全に消去します。消去の前に重要なファイルをバックアップしてください。起動ボリュームを選択しても、オペレーティング システムのファイルはそのまま残ります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>続行の確認</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>消去の確認</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>この操作により、選択したデータが完全に消去されます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>続行してもよろしいですか?</translation>
    </message>
    <message>
        <source>To be erased: everything on volume %1, %2.</source>
        <translation>消去対象: ボリューム %1 のすべて (%2)。</translation>
    </message>
    <message>
        <source>To be erased: the free space of %1, %2 of %3.</source>
        <translation>消去対象: %1 の空き領域 (%3 中 %2)。</translation>
    </message>
    <message>
        <source>To be erased: 1 item, %1.</source>
        <translation>消去対象: 1 項目 (%1)。</translation>
    </message>
    <message>
        <source>To be erased: %1 items, %2.</source>
        <translation>消去対象: %1 項目 (%2)。</translation>
    </message>
</context>
<context>
    <name>FileFolderChooser</name>
    <message>
        <source>Select File or Folder</source>
        <translation>ファイルまたはフォルダーを選択</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Invalid Selection&lt;/span&gt;&lt;br&gt;You have chosen to erase operating system folder.
This is an invalid selection and can&apos;t be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;無効な選択&lt;/span&gt;&lt;br&gt;オペレーティング システムのフォルダーを消去対象に選択しました。
この選択は無効なため、消去できません。</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>ファイルの検索</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>処理が完了しました</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>消去の概要</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Completed.</source>
        <translation>選択したボリュームの空き領域を消去する処理が完了しました。</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Aborted.</source>
        <translation>選択したボリュームの空き領域を消去する処理が中止されました。</translation>
    </message>
    <message>
        <source>Process to erase free space in the selected volume Failed.</source>
        <translation>選択したボリュームの空き領域を消去する処理が失敗しました。</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Completed.</source>
        <translation>選択したボリュームのデータを消去する処理が完了しました。</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Aborted.</source>
        <translation>選択したボリュームのデータを消去する処理が中止されました。</translation>
    </message>
    <message>
        <source>Process to erase data from  the selected volume Failed.</source>
        <translation>選択したボリュームのデータを消去する処理が失敗しました。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>空き領域</translation>
    </message>
    <message>
        <source>Erased Size</source>
        <translation>消去したサイズ</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>総容量</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>合計サイズ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>処理が中止されました</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>処理に失敗しました</translation>
    </message>
    <message>
        <source>%1: %2 not reached</source>
        <translation>%1: %2 未到達</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>ヘルプを開く</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>ファイルとフォルダー</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>不要になった機密ファイルやフォルダーを消去します。</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>空き領域</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>選択したボリュームの空き領域を消去します。</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>痕跡</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>痕跡を消去して使用の形跡を取り除きます。</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>データ消去レポートを表示、ダウンロードします。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Erase of selected volume</source>
        <translation>選択したボリュームを消去</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>消去タスクをスケジュールします。</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Kestrova Cloud に接続</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>アプリケーションを終了してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>KestrovaFileEraser</name>
    <message>
        <source>Adding File/Folder...</source>
        <translation>ファイル/フォルダーの追加...</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation type="unfinished">Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Log directory does not exist. Create it?</source>
        <translation>ログ フォルダーがありません。作成しますか?</translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help manual at %1 could not be opened.</source>
        <translation>%1 のヘルプマニュアルを開けませんでした。</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; is not opened: only a web address or a PDF, HTML or CHM document in the program folder can be the help manual.</source>
        <translation>ヘルプマニュアル「%1」は開きません。ヘルプマニュアルにできるのは、Web アドレスか、プログラムフォルダー内の PDF、HTML、CHM 文書だけです。</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; does not exist.</source>
        <translation>ヘルプマニュアル「%1」が存在しません。</translation>
    </message>
    <message>
        <source>The help manual &quot;%1&quot; could not be opened.</source>
        <translation>ヘルプマニュアル「%1」を開けませんでした。</translation>
    </message>
</context>
<context>
    <name>KestrovaMain</name>
    <message>
        <source>MainWindow</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <source>Kestrova File Eraser</source>
        <translation>Kestrova File Eraser</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>ヘルプマニュアルを開く</translation>
    </message>
    <message>
        <source>Update Kestrova File Eraser</source>
        <translation>Kestrova File Eraser を更新</translation>
    </message>
    <message>
        <source> Erase Files &amp;&amp; Folders</source>
        <translation> ファイルとフォルダー</translation>
    </message>
    <message>
        <source> Erase Free Space</source>
        <translation> 空き領域の消去</translation>
    </message>
    <message>
        <source> Erase Traces</source>
        <translation> 痕跡の消去</translation>
    </message>
    <message>
        <source> Erase Volume</source>
        <translation> ボリュームの消去</translation>
    </message>
    <message>
        <source> Schedule Erasure</source>
        <translation> 消去のスケジュール</translation>
    </message>
    <message>
        <source> Reports</source>
        <translation> レポート</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ消去</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>ファイルとフォルダー</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>不要になった機密ファイルやフォルダーを消去します。</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>空き領域</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>選択したボリュームの空き領域を消去します。</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>痕跡</translation>
    </message>
    <message>
        <source>Erase traces to remove usage footprints.</source>
        <translation>痕跡を消去して使用履歴を取り除きます。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Erase complete volume.</source>
        <translation>ボリューム全体を消去します。</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>消去タスクをスケジュールします。</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>データ消去レポートを表示、ダウンロードします。</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Exit Application&lt;/span&gt;&lt;br&gt;Do you want to exit the application?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;アプリケーションの終了&lt;/span&gt;&lt;br&gt;アプリケーションを終了しますか?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Help Manual&lt;/span&gt;&lt;br&gt;%2</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;ヘルプマニュアル&lt;/span&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Application has all latest updates.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;更新ウィザード&lt;/span&gt;&lt;br&gt;アプリケーションは最新です。</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Update Wizard&lt;/span&gt;&lt;br&gt;Could not check for updates: the update server could not be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;更新ウィザード&lt;/span&gt;&lt;br&gt;更新を確認できませんでした: 更新サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Connect to Kestrova Cloud</source>
        <translation>Kestrova Cloud に接続</translation>
    </message>
    <message>
        <source>Connected to Kestrova Cloud</source>
        <translation>Kestrova Cloud に接続済み</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>消去する対象の選択</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume that is to be erased.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;ボリュームが選択されていません&lt;/span&gt;&lt;br&gt;消去するボリュームを選択してください。</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No Volume Selected&lt;/span&gt;&lt;br&gt;Select a volume to proceed with free space erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;ボリュームが選択されていません&lt;/span&gt;&lt;br&gt;空き領域を消去するボリュームを選択してください。</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Data on %2 Will Be Lost&lt;/span&gt;&lt;br&gt;Everything on the volume %3 (%4) will be erased beyond recovery, also its file system. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;%2 のすべてのデータが失われます&lt;/span&gt;&lt;br&gt;ボリューム %3 (%4) 上のすべてのデータがファイル システムも含めて復元できないように消去されます。消去しますか?</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the cloud account %2 will be deleted. Deleted files stay in the provider&apos;s deleted-files area as long as the provider keeps them. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;アカウントのすべてのファイルが削除されます&lt;/span&gt;&lt;br&gt;クラウド アカウント %2 内のすべてが削除されます。削除されたファイルは、プロバイダーが保持する間、そのごみ箱に残ります。消去しますか?</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>ボリュームの消去</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;All Files of the Account Will Be Deleted&lt;/span&gt;&lt;br&gt;Everything in the Google Drive account %2 will be deleted permanently, without going to its trash, and cannot be restored. Do you want to erase it?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;アカウントのすべてのファイルが削除されます&lt;/span&gt;&lt;br&gt;Google ドライブ アカウント %2 内のすべてが完全に削除されます。ごみ箱には移されず、復元できません。消去しますか?</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>License Agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>同意しない</translation>
    </message>
</context>
<context>
    <name>MainWipeThread</name>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>無視される</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Not enough memory to start the erasure; nothing was erased.</source>
        <translation>メモリが不足しているため消去を開始できません。何も消去されていません。</translation>
    </message>
    <message>
        <source>Failed to insert data on cloud</source>
        <translation>クラウドにデータを登録できませんでした。</translation>
    </message>
</context>
<context>
    <name>MassageBoxDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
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
        <translation>この処理には数</translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>秒から数分かかります。お待ちください。</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>経過時間: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> 秒 </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB / </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB コピー済み) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>転送速度: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> KB/秒 </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The update could not be downloaded or its signature did not pass the check. Nothing was started.</source>
        <translation>更新をダウンロードできなかったか、署名の確認に合格しませんでした。何も開始されていません。</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was not started.</source>
        <translation>ダウンロードしたインストーラーは検証に失敗したため、開始されませんでした。</translation>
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
        <translation type="unfinished">検証なし</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation type="unfinished">ランダム検証</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation type="unfinished">完全検証</translation>
    </message>
    <message>
        <source>Unknown Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Pass</source>
        <translation>書き込みパス</translation>
    </message>
    <message>
        <source>Write Passes</source>
        <translation>書き込みパス</translation>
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
        <translation type="unfinished">検証</translation>
    </message>
    <message>
        <source>Login Successful</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account.</source>
        <translation>クラウド アカウントにログインしました。</translation>
    </message>
    <message>
        <source>Confirm Logout</source>
        <translation>ログアウトの確認</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>クラウド アカウントからログアウトしますか?</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>アップロード完了</translation>
    </message>
    <message>
        <source>Selected report uploaded successfully.</source>
        <translation>選択したレポートをアップロードしました。</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>アップロード失敗</translation>
    </message>
    <message>
        <source>Failed to upload data. Please check your connection and try again.</source>
        <translation>データをアップロードできませんでした。接続を確認して、もう一度お試しください。</translation>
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
        <translation>連絡先リスト</translation>
    </message>
    <message>
        <source>Message History</source>
        <translation>メッセージ履歴</translation>
    </message>
    <message>
        <source>Received Files</source>
        <translation>受信したファイル</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>ログイン情報</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>From</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>レポート設定</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>痕跡の消去</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>空き領域の消去</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>ファイルとフォルダーの消去</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>ボリュームの消去</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>スケジュール消去</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>すべての種類</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>プロセスID</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>消去済み</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Newer processes</source>
        <translation>新しいプロセス</translation>
    </message>
    <message>
        <source>Older processes</source>
        <translation>古いプロセス</translation>
    </message>
    <message>
        <source>The erasure records cannot be read from the database.</source>
        <translation>消去記録をデータベースから読み取れません。</translation>
    </message>
    <message>
        <source>No erasure process was stored in this range.</source>
        <translation>この期間に保存された消去プロセスはありません。</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDFで保存</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>XMLで保存</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Show the report</source>
        <translation>レポートを表示</translation>
    </message>
    <message>
        <source>%1 of %2 items erased</source>
        <translation>%2 件中 %1 件を消去</translation>
    </message>
    <message>
        <source>%1-%2 of %3</source>
        <translation>%3 件中 %1-%2</translation>
    </message>
    <message>
        <source>Send this report to the cloud</source>
        <translation>このレポートをクラウドに送信</translation>
    </message>
    <message>
        <source>Log in to your cloud account to upload reports.</source>
        <translation>レポートをアップロードするには、クラウド アカウントにログインしてください。</translation>
    </message>
</context>
<context>
    <name>ReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation>レポートのプレビュー</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDFで保存</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>XMLで保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Report Preview: %1</source>
        <translation>レポートのプレビュー: %1</translation>
    </message>
    <message>
        <source>The report of %1 cannot be shown.&lt;br&gt;%2</source>
        <translation>%1 のレポートを表示できません。&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>ReportSaveDlg</name>
    <message>
        <source>Save Report</source>
        <translation>レポートの保存</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>Enter a folder and a file name without \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>フォルダーと、\ / : * ? &quot; &lt; &gt; | を含まないファイル名を入力してください。</translation>
    </message>
    <message>
        <source>Writing the report...</source>
        <translation>レポートを書き込んでいます...</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>レポートは中止されました。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Report Saved</source>
        <translation>レポートを保存しました</translation>
    </message>
    <message>
        <source>The report was saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</source>
        <translation>レポートを次の名前で保存しました:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Replace Report</source>
        <translation>レポートの置き換え</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;exists already. Replace it?</source>
        <translation>ファイル&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Not saved: the file exists already.</source>
        <translation>保存されていません: ファイルは既に存在します。</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>保存されていません。</translation>
    </message>
    <message>
        <source>Report Not Saved</source>
        <translation>レポートは保存されていません</translation>
    </message>
    <message>
        <source>The report could not be saved as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</source>
        <translation>レポートを次の名前で保存できませんでした:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>中止しています...</translation>
    </message>
</context>
<context>
    <name>ReportSetting</name>
    <message>
        <source>Report Settings</source>
        <translation>レポート設定</translation>
    </message>
    <message>
        <source>Every report names the persons who erased and validated, and shows the header, the logo, the watermark and the signatures chosen here.</source>
        <translation>各レポートには消去担当者と検証者の名前が記載され、ここで選んだヘッダー、ロゴ、透かし、署名が表示されます。</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>消去担当者</translation>
    </message>
    <message>
        <source>Erasure person&apos;s department</source>
        <translation>消去担当者の部署</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>検証者</translation>
    </message>
    <message>
        <source>Validator&apos;s department</source>
        <translation>検証者の部署</translation>
    </message>
    <message>
        <source>Report header</source>
        <translation>レポートのヘッダー</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>技術者の署名</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Validator&apos;s signature</source>
        <translation>検証者の署名</translation>
    </message>
    <message>
        <source>Top logo</source>
        <translation>上部のロゴ</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>The settings are saved, but these pictures cannot be read; reports are made without them:&lt;br&gt;%1</source>
        <translation>設定は保存されましたが、次の画像を読み取れません。レポートはこれらの画像なしで作成されます:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>%1 failed</source>
        <translation>失敗 %1</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <translation>中止 %1</translation>
    </message>
    <message>
        <source>%1 ignored</source>
        <translation>無視 %1</translation>
    </message>
    <message>
        <source>%1 with another status</source>
        <translation>その他の状態 %1</translation>
    </message>
    <message>
        <source>The report folder &quot;%1&quot; could not be created: %2</source>
        <translation>レポートフォルダー「%1」を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 more items are in the saved report.</source>
        <translation>保存したレポートには、さらに %1 件の項目があります。</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>痕跡の消去</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>空き領域の消去</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>ファイルとフォルダーの消去</translation>
    </message>
    <message>
        <source>Erase Volume</source>
        <translation>ボリュームの消去</translation>
    </message>
    <message>
        <source>Scheduled Erasure</source>
        <translation>スケジュール消去</translation>
    </message>
    <message>
        <source>Desktop shell list</source>
        <translation>デスクトップシェルのリスト</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>process record %1, item records %2</source>
        <translation>プロセス記録 %1、項目記録 %2</translation>
    </message>
    <message>
        <source>Erasure Report</source>
        <translation>消去レポート</translation>
    </message>
    <message>
        <source>Process %1 · report written %2</source>
        <translation>プロセス %1 · レポート作成 %2</translation>
    </message>
    <message>
        <source>Erasure report of process %1</source>
        <translation>プロセス %1 の消去レポート</translation>
    </message>
    <message>
        <source>digest %1</source>
        <translation>ダイジェスト %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>プロセス</translation>
    </message>
    <message>
        <source>Process ID</source>
        <translation>プロセスID</translation>
    </message>
    <message>
        <source>Erasure type</source>
        <translation>消去の種類</translation>
    </message>
    <message>
        <source>Process mode</source>
        <translation>プロセスモード</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>パス数</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Sent to the cloud</source>
        <translation>クラウドに送信</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>消去済み</translation>
    </message>
    <message>
        <source>Not erased</source>
        <translation>未消去</translation>
    </message>
    <message>
        <source>Item records not erased</source>
        <translation>未消去の項目記録</translation>
    </message>
    <message>
        <source>Bytes erased</source>
        <translation>消去したバイト数</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>コンピューター名</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>OS version</source>
        <translation>OSのバージョン</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造元</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Computer type</source>
        <translation>コンピューターの種類</translation>
    </message>
    <message>
        <source>Erased with</source>
        <translation>消去に使用</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Report digest (MD5)</source>
        <translation>レポートのダイジェスト (MD5)</translation>
    </message>
    <message>
        <source>none recorded</source>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>Report date</source>
        <translation>レポートの日付</translation>
    </message>
    <message>
        <source>Not every item was erased: %1 of %2 items were not erased. Their status is listed below.</source>
        <translation>すべての項目が消去されたわけではありません: %2 件中 %1 件が消去されていません。状態を以下に示します。</translation>
    </message>
    <message>
        <source>The process record and its item records do not agree (items, erased, not erased: %1 in the process record, %2 in the item records). The items are listed as stored.</source>
        <translation>プロセス記録と項目記録が一致しません (項目、消去済み、未消去: プロセス記録 %1、項目記録 %2)。項目は保存されたとおりに記載されています。</translation>
    </message>
    <message>
        <source>The process was stopped before it ended.</source>
        <translation>プロセスは終了前に中止されました。</translation>
    </message>
    <message>
        <source>The records hold no digest for this process.</source>
        <translation>このプロセスのダイジェストは記録されていません。</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>Erasure person</source>
        <translation>消去担当者</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>検証者</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>The records hold no items for this process.</source>
        <translation>このプロセスの項目は記録されていません。</translation>
    </message>
    <message>
        <source>Files, folders and other items</source>
        <translation>ファイル、フォルダー、その他の項目</translation>
    </message>
    <message>
        <source>Unused space</source>
        <translation>空き領域</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <translation>サイズ (バイト)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Unused space (bytes)</source>
        <translation>空き領域 (バイト)</translation>
    </message>
    <message>
        <source>Erased (bytes)</source>
        <translation>消去済み (バイト)</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>ファイルシステム</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Erased sectors</source>
        <translation>消去したセクター</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;: %2</source>
        <translation>レポートを「%1」として保存できませんでした: %2</translation>
    </message>
    <message>
        <source>no file name is given.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>同じ名前のフォルダーが存在します。</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>同じ名前のファイルが既に存在します。</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>the report could not be written.</source>
        <translation>レポートを書き込めませんでした。</translation>
    </message>
    <message>
        <source>There is no database connection.</source>
        <translation>データベースに接続されていません。</translation>
    </message>
    <message>
        <source>The process could not be read from the database: %1</source>
        <translation>プロセスをデータベースから読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>The database holds no process &quot;%1&quot;.</source>
        <translation>データベースにプロセス「%1」はありません。</translation>
    </message>
    <message>
        <source>The item records could not be read from the database: %1</source>
        <translation>項目の記録をデータベースから読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>The report was stopped.</source>
        <translation>レポートは中止されました。</translation>
    </message>
    <message>
        <source>The item records of the process changed while the report was written; write it again.</source>
        <translation>レポートの書き込み中にプロセスの項目の記録が変更されました。もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Process %1</source>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <source>the PDF document could not be started.</source>
        <translation>PDF文書を開始できませんでした。</translation>
    </message>
    <message>
        <source>the pages of the report could not be counted.</source>
        <translation>レポートのページ数を数えられませんでした。</translation>
    </message>
    <message>
        <source>the XML document could not be written.</source>
        <translation>XML文書を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>Rescheduletask</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Schedule Now</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>タスクのスケジュール</translation>
    </message>
    <message>
        <source>Specify your preferences to schedule the task.</source>
        <translation>タスクのスケジュールを指定してください。</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻度:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>実行:</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>時刻:</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>繰り返しの設定:</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>週ごと、曜日:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1 回</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>起動時</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>消去のスケジュール</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>スケジュールしました</translation>
    </message>
    <message>
        <source>The task has been rescheduled successfully.</source>
        <translation>タスクのスケジュールを変更しました。</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>実行ファイルのパスが見つかりません。</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>無効な日付/時刻</translation>
    </message>
    <message>
        <source>Select a valid Date/Time to schedule the task.</source>
        <translation>有効な日付/時刻を選んでタスクをスケジュールしてください。</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>無効なタスク名</translation>
    </message>
    <message>
        <source>This task&apos;s name is not one the program accepts.</source>
        <translation>このタスクの名前はプログラムで使用できない名前です。</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>タスク スケジューラーを起動できませんでした。</translation>
    </message>
    <message>
        <source>The task was not rescheduled: %1</source>
        <translation>タスクのスケジュールは変更されませんでした: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>ScheduleWipingWizard</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>消去のスケジュール</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>消去中</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>消去中  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>パス: </translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Schedule Erasure</source>
        <translation>消去のスケジュール</translation>
    </message>
    <message>
        <source>This page is not available yet.</source>
        <translation>このページはまだ利用できません。</translation>
    </message>
    <message>
        <source>No Task Name</source>
        <translation>タスク名がありません</translation>
    </message>
    <message>
        <source>Enter a task name to schedule your task.</source>
        <translation>タスクをスケジュールするには、タスク名を入力してください。</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>タスクを選択</translation>
    </message>
    <message>
        <source>Please select any one task.</source>
        <translation>タスクを 1 つ選択してください。</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>実行:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Choose items:</source>
        <translation>項目を選択:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時刻:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻度:</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新しいタスク</translation>
    </message>
    <message>
        <source>Existing Task</source>
        <translation>既存のタスク</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>タスク名:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Frequency Setting:</source>
        <translation>繰り返しの設定:</translation>
    </message>
    <message>
        <source>Recur every:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>weeks on:</source>
        <translation>週ごと、曜日:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>ファイルとフォルダー</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>痕跡の消去</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of traces created by applications, web browsers and operating system.</source>
        <translation>タスクを作成してスケジュールし、アプリケーション、Web ブラウザー、オペレーティング システムが残す痕跡の消去を自動化します。</translation>
    </message>
    <message>
        <source>Create a task and schedule it to automate the erasure of data from specific paths.</source>
        <translation>タスクを作成してスケジュールし、指定した場所のデータの消去を自動化します。</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1 回</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Every Boot</source>
        <translation>起動時</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Select Option:</source>
        <translation>オプションを選択:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>ファイル項目</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>最終更新</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Invalid Task Name</source>
        <translation>無効なタスク名</translation>
    </message>
    <message>
        <source>A task name may hold letters, digits, blanks, &quot;_&quot;, &quot;-&quot; and &quot;.&quot; (not at its start or end), at most 200 characters, and may not be a device name such as CON or NUL.</source>
        <translation>タスク名に使えるのは文字、数字、空白、&quot;_&quot;、&quot;-&quot;、&quot;.&quot;(先頭と末尾を除く)で、200 文字までです。CON や NUL などのデバイス名は使えません。</translation>
    </message>
    <message>
        <source>The name &quot;EraseTraces&quot; belongs to the traces task. Choose another name.</source>
        <translation>&quot;EraseTraces&quot; は痕跡消去タスクの名前です。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>タスク名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Staus</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Next Run Time</source>
        <translation>次回の実行時刻</translation>
    </message>
    <message>
        <source>Last Run Time</source>
        <translation>前回の実行時刻</translation>
    </message>
    <message>
        <source>No task</source>
        <translation>タスクなし</translation>
    </message>
    <message>
        <source>No task file</source>
        <translation>タスク ファイルなし</translation>
    </message>
    <message>
        <source>A task file without a scheduled task: it never runs.</source>
        <translation>スケジュールされたタスクのないタスク ファイルです。実行されることはありません。</translation>
    </message>
    <message>
        <source>A scheduled task without its task file: it erases nothing.</source>
        <translation>タスク ファイルのないスケジュールされたタスクです。何も消去しません。</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>タスクの削除</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>選択項目の削除</translation>
    </message>
    <message>
        <source>Do you want to delete the selected tasks?</source>
        <translation>選択したタスクを削除しますか?</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>削除されていません</translation>
    </message>
    <message>
        <source>The task scheduler kept these tasks: %1</source>
        <translation>タスク スケジューラーは次のタスクを削除しませんでした: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Executable Path not found.</source>
        <translation>実行ファイルのパスが見つかりません。</translation>
    </message>
    <message>
        <source>No Items Selected</source>
        <translation>項目が選択されていません</translation>
    </message>
    <message>
        <source>Choose the files and folders the task erases with Browse.</source>
        <translation>タスクで消去するファイルとフォルダーを [参照] で選んでください。</translation>
    </message>
    <message>
        <source>No Traces Selected</source>
        <translation>痕跡が選択されていません</translation>
    </message>
    <message>
        <source>Select traces to schedule.</source>
        <translation>スケジュールする痕跡を選択してください。</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>無効な日付/時刻</translation>
    </message>
    <message>
        <source>A task that runs once needs a start in the future.</source>
        <translation>1 回だけ実行するタスクには、将来の開始日時が必要です。</translation>
    </message>
    <message>
        <source>Scheduling Error</source>
        <translation>スケジュール エラー</translation>
    </message>
    <message>
        <source>The task file could not be written: %1</source>
        <translation>タスク ファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to start Task Scheduler.</source>
        <translation>タスク スケジューラーを起動できませんでした。</translation>
    </message>
    <message>
        <source>The task was not created: %1</source>
        <translation>タスクは作成されませんでした: %1</translation>
    </message>
    <message>
        <source>The task was created, but its power settings could not be set: %1</source>
        <translation>タスクは作成されましたが、電源の設定を変更できませんでした: %1</translation>
    </message>
    <message>
        <source>Schedule Successful</source>
        <translation>スケジュールしました</translation>
    </message>
    <message>
        <source>Task created and configured successfully.</source>
        <translation>タスクを作成して設定しました。</translation>
    </message>
</context>
<context>
    <name>SearchResult</name>
    <message>
        <source>Find Results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source> Folder</source>
        <translation> フォルダー</translation>
    </message>
    <message>
        <source> File</source>
        <translation> ファイル</translation>
    </message>
    <message>
        <source> Size</source>
        <translation> サイズ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>処理の停止</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Stop Erasure&lt;/span&gt;&lt;br&gt;Do you want to stop the current process?</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;消去の停止&lt;/span&gt;&lt;br&gt;現在の処理を停止しますか?</translation>
    </message>
    <message>
        <source>Select an item to erase.</source>
        <translation>消去する項目を選択してください。</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>検索して消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ファイル名:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   複数のファイル名は「 ; 」(セミコロン)で区切って入力します&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;場所:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>ファイルの検索</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>検索条件が無効です。</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;No File Name&lt;/span&gt;&lt;br&gt;Enter a file name you want to search for erasure.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;ファイル名がありません&lt;/span&gt;&lt;br&gt;消去のために検索するファイル名を入力してください。</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>検索する場所を選択してください。</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>痕跡の消去</translation>
    </message>
    <message>
        <source>Ignore File List</source>
        <translation>除外リスト</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>消去オプション</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>消去方式</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>This panel is not available yet.</source>
        <translation>このパネルはまだ利用できません。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Remove Items</source>
        <translation>項目を削除</translation>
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
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>検証なし</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>ランダム検証</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>完全検証</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>場所</translation>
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
        <translation>このファイルまたはフォルダーには現在アクセスできません。リストには残ります。</translation>
    </message>
    <message>
        <source>Add files and folders to the &apos;Ignore File List&apos;. These files and folders will not be 
erased.</source>
        <translation>「除外リスト」にファイルとフォルダーを追加します。これらのファイルとフォルダーは消去されません。</translation>
    </message>
    <message>
        <source>Click &apos;Add&apos; button to add files to the list.</source>
        <translation>「追加」をクリックしてリストにファイルを追加します。</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;List Not Saved&lt;/span&gt;&lt;br&gt;The list of files and folders that are not erased could not be saved (%2). Your change stays in this window but does not take effect until the list can be saved.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;リストを保存できません&lt;/span&gt;&lt;br&gt;消去しないファイルとフォルダーのリストを保存できませんでした (%2)。変更はこのウィンドウに残りますが、リストを保存できるまで有効になりません。</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (利用不可)</translation>
    </message>
    <message>
        <source>      Application Traces     </source>
        <translation>      アプリケーションの痕跡     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    閲覧履歴     </translation>
    </message>
    <message>
        <source>    System Traces     </source>
        <translation>    システムの痕跡     </translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>A new version of Kestrova File Eraser is available. </source>
        <translation>Kestrova File Eraser の新しいバージョンが利用可能です。</translation>
    </message>
    <message>
        <source>A new major version of Kestrova File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>Kestrova File Eraser の新しいメジャーバージョンが利用可能になりました。新しいバージョンにアップグレードしますか?</translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>An update of Kestrova File Eraser is available.</source>
        <translation>Kestrova File Eraser の更新が利用可能です。</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Kestrova File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Kestrova File Eraser を初期化しています...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Initializing Kestrova File Eraser...</source>
        <translation>Kestrova File Eraser を初期化しています...</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Records Not Stored&lt;/span&gt;&lt;br&gt;The erasure records database cannot be reached. Erasures are not recorded, and no reports can be made of them, until it can be reached.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;記録は保存されません&lt;/span&gt;&lt;br&gt;消去記録のデータベースに接続できません。接続できるようになるまで、消去は記録されず、そのレポートも作成できません。</translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>消去記録</translation>
    </message>
</context>
<context>
    <name>TraceTickTrees</name>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;Selection Not Saved&lt;/span&gt;&lt;br&gt;The chosen traces could not be saved (%2). Erase Now and scheduled erasures still use the selection saved before.</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:bold;&apos;&gt;選択を保存できません&lt;/span&gt;&lt;br&gt;選択した痕跡を保存できませんでした (%2)。「今すぐ消去」とスケジュール消去では、以前に保存した選択が使われます。</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>痕跡の消去</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>処理が完了しました</translation>
    </message>
    <message>
        <source>Erasure Summary</source>
        <translation>消去の概要</translation>
    </message>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>合計サイズ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Not Erased</source>
        <translation>未消去</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>何も見つかりません</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> 削除済み</translation>
    </message>
    <message>
        <source>%1 removed; %2 of %3 items not erased</source>
        <translation>%1 削除済み、%3 項目中 %2 項目は消去されていません</translation>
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
        <translation>新しいバージョンの詳細:&lt;br&gt;</translation>
    </message>
    <message>
        <source>New version details: </source>
        <translation>新しいバージョンの詳細: </translation>
    </message>
    <message>
        <source>Update: Kestrova File Eraser </source>
        <translation>更新: Kestrova File Eraser </translation>
    </message>
</context>
<context>
    <name>UpdateWizard</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>更新 </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>更新を確認 </translation>
    </message>
    <message>
        <source>&lt;p&gt;Click on &apos;Check for Updates&apos; below to check for new updates for &lt;/p&gt;&lt;p&gt;Kestrova File Eraser. An active internet connection is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;下の「更新を確認」をクリックすると、&lt;/p&gt;&lt;p&gt;Kestrova File Eraser の新しい更新を確認します。インターネット接続が必要です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>お使いのアプリケーションは最新の状態です</translation>
    </message>
    <message>
        <source>Could not check for updates: the update server could not be reached.</source>
        <translation>更新を確認できませんでした: 更新サーバーに接続できません。</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>データ消去</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>消去中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>消去完了</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Complete</source>
        <translation>ファイルとフォルダーの消去完了</translation>
    </message>
    <message>
        <source>Selected files and folders have been erased.</source>
        <translation>選択したファイルとフォルダーを消去しました。</translation>
    </message>
    <message>
        <source>Traces Erasure Complete</source>
        <translation>痕跡の消去完了</translation>
    </message>
    <message>
        <source>Traces have been erased. Restart your computer to allow changes to take effect.</source>
        <translation>痕跡を消去しました。変更を有効にするには、コンピューターを再起動してください。</translation>
    </message>
    <message>
        <source>Erasure Aborted</source>
        <translation>消去中止</translation>
    </message>
    <message>
        <source>Free Space of the selected volume aborted.</source>
        <translation>選択したボリュームの空き領域の消去を中止しました。</translation>
    </message>
    <message>
        <source>Free Space of the selected volume erased.</source>
        <translation>選択したボリュームの空き領域を消去しました。</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>消去失敗</translation>
    </message>
    <message>
        <source>Free Space of the selected volume failed.</source>
        <translation>選択したボリュームの空き領域の消去に失敗しました。</translation>
    </message>
    <message>
        <source>Selected volume has been aborted.</source>
        <translation>選択したボリュームの消去を中止しました。</translation>
    </message>
    <message>
        <source>Volume Erasure Complete</source>
        <translation>ボリュームの消去完了</translation>
    </message>
    <message>
        <source>Selected volume has been erased.</source>
        <translation>選択したボリュームを消去しました。</translation>
    </message>
    <message>
        <source>Volume Erasure Failed</source>
        <translation>ボリュームの消去失敗</translation>
    </message>
    <message>
        <source>Selected volume has been failed.</source>
        <translation>選択したボリュームの消去に失敗しました。</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>痕跡を消去中</translation>
    </message>
    <message>
        <source>Erasing Free Space</source>
        <translation>空き領域を消去中</translation>
    </message>
    <message>
        <source>Erasing Files &amp; Folders</source>
        <translation>ファイルとフォルダーを消去中</translation>
    </message>
    <message>
        <source>Erasing Volume</source>
        <translation>ボリュームを消去中</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>消去のスケジュール</translation>
    </message>
    <message>
        <source>Erasing In Progress  [ %1% ]</source>
        <translation>消去中  [ %1% ]</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>パス: </translation>
    </message>
    <message>
        <source>Erasing: </source>
        <translation>消去中: </translation>
    </message>
    <message>
        <source>In Progress  [ %1% ]</source>
        <translation>処理中  [ %1% ]</translation>
    </message>
    <message>
        <source>Stop Erasure</source>
        <translation>消去の停止</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>現在の処理を停止しますか?</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>処理の停止</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Aborted</source>
        <translation>ファイルとフォルダーの消去中止</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 items erased, %3 not erased.</source>
        <translation>消去を停止しました: %2 項目中 %1 項目を消去、%3 項目は未消去です。</translation>
    </message>
    <message>
        <source>Erasure Incomplete</source>
        <translation>消去未完了</translation>
    </message>
    <message>
        <source>Files &amp; Folders Erasure Incomplete</source>
        <translation>ファイルとフォルダーの消去未完了</translation>
    </message>
    <message>
        <source>%1 of %2 items erased, %3 not erased. The result page shows which.</source>
        <translation>%2 項目中 %1 項目を消去、%3 項目は未消去です。どの項目かは結果ページに表示されます。</translation>
    </message>
    <message>
        <source>Traces Erasure Aborted</source>
        <translation>痕跡の消去中止</translation>
    </message>
    <message>
        <source>The erasure was stopped: %1 of %2 traces erased, %3 not erased.</source>
        <translation>消去を停止しました: %2 件中 %1 件の痕跡を消去、%3 件は未消去です。</translation>
    </message>
    <message>
        <source>Traces Erasure Incomplete</source>
        <translation>痕跡の消去未完了</translation>
    </message>
    <message>
        <source>%1 of %2 traces erased, %3 not erased. The result page shows which.</source>
        <translation>%2 件中 %1 件の痕跡を消去、%3 件は未消去です。どの痕跡かは結果ページに表示されます。</translation>
    </message>
</context>
</TS>
