<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Kestrava</name>
    <message>
        <source>Kestrava Messages cannot start.

%1</source>
        <translation>Kestrava Messages ne peut pas démarrer.

%1</translation>
    </message>
    <message>
        <source> Overview of Kestrava</source>
        <translation> Présentation de Kestrava</translation>
    </message>
    <message>
        <source> Other Languages Messages</source>
        <translation> Messages en d’autres langues</translation>
    </message>
    <message>
        <source>The file
%1
could not be written, so the document cannot be shown.

%2</source>
        <translation>Le fichier
%1
n’a pas pu être écrit&#xa0;; le document ne peut donc pas être affiché.

%2</translation>
    </message>
    <message>
        <source>The program carries no document %1.</source>
        <translation>Le programme ne contient pas de document %1.</translation>
    </message>
    <message>
        <source>The picture could not be made into a bitmap.</source>
        <translation>L’image n’a pas pu être convertie en bitmap.</translation>
    </message>
    <message>
        <source>Messages Saved to:  %1

Click OK to View File or Cancel to Close.</source>
        <translation>Messages enregistrés dans&#xa0;: %1

Cliquez sur OK pour afficher le fichier ou sur Annuler pour fermer.</translation>
    </message>
    <message>
        <source>Select Text First</source>
        <translation>Sélectionnez d’abord du texte</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Copier le texte sélectionné</translation>
    </message>
    <message>
        <source>Select one complete message (without lines)</source>
        <translation>Sélectionnez un message complet (sans les traits)</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The handout could not be saved in the file
%1

%2</source>
        <translation>La fiche n’a pas pu être enregistrée dans le fichier
%1

%2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>The notes could not be saved in the file
%1

%2</source>
        <translation>Les notes n’ont pas pu être enregistrées dans le fichier
%1

%2</translation>
    </message>
    <message>
        <source>The notes were emptied, but the notes file
%1
could not be deleted.

%2</source>
        <translation>Les notes ont été vidées, mais le fichier des notes
%1
n’a pas pu être supprimé.

%2</translation>
    </message>
    <message>
        <source>Choose Retry to try again, or Cancel to end the program without saving the notes.</source>
        <translation>Choisissez Réessayer pour recommencer, ou Annuler pour quitter le programme sans enregistrer les notes.</translation>
    </message>
    <message>
        <source>Choose Retry to try again, or Cancel to keep the Notes window open with your text.</source>
        <translation>Choisissez Réessayer pour recommencer, ou Annuler pour garder la fenêtre Notes ouverte avec votre texte.</translation>
    </message>
    <message>
        <source>The notes file
%1
could not be read.

%2

The notes are not opened, so that the file stays as it is.</source>
        <translation>Le fichier des notes
%1
n’a pas pu être lu.

%2

Les notes ne sont pas ouvertes, afin que le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The Holy Rosary</source>
        <translation>Le Saint Rosaire</translation>
    </message>
    <message>
        <source>Our Lady has always asked us to read the Holy Bible, pray the Rosary, and read Sacred Writings and Saints Lives and imitate them. She told us about their effects on changing our lives. To learn how to pray The Rosary, go to the Web Site or Click on the Rosary picture. Click on the Holy Bible picture to download the New Testament.</source>
        <translation>Notre-Dame nous a toujours demandé de lire la Sainte Bible, de prier le Rosaire, de lire les Écrits sacrés et la vie des saints, et de les imiter. Elle nous a dit combien ils changent nos vies. Pour apprendre à prier le Rosaire, allez sur le site web ou cliquez sur l’image du Rosaire. Cliquez sur l’image de la Sainte Bible pour télécharger le Nouveau Testament.</translation>
    </message>
    <message>
        <source>The Holy Bible</source>
        <translation>La Sainte Bible</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> Fichiers</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Select a File first</source>
        <translation>Sélectionnez d’abord un fichier</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>Supprimer le fichier sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>The search log
%1
could not be deleted.

%2</source>
        <translation>Le journal de recherche
%1
n’a pas pu être supprimé.

%2</translation>
    </message>
    <message>
        <source>No Search Logs Found. Make a Search then Save it first.</source>
        <translation>Aucun journal de recherche. Enregistrez d’abord une recherche.</translation>
    </message>
    <message>
        <source>Search Logs</source>
        <translation>Journaux de recherche</translation>
    </message>
    <message>
        <source>Clipboard Empty. Select Text then Click Copy.</source>
        <translation>Presse-papiers vide. Sélectionnez du texte, puis cliquez sur Copier.</translation>
    </message>
    <message>
        <source>The messages could not be saved to the file
%1

%2</source>
        <translation>Les messages n’ont pas pu être enregistrés dans le fichier
%1

%2</translation>
    </message>
    <message>
        <source>Select by Year</source>
        <translation>Choisir par année</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search history</source>
        <translation>Historique de recherche</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Ajouter un signet</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>Renommer le signet</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>Supprimer le signet</translation>
    </message>
    <message>
        <source>Bookmark name</source>
        <translation>Nom du signet</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Our Lady of Kestrava Messages</source>
        <translation>Messages de Notre-Dame de Kestrava</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Create Handout - must select One Complete Message</source>
        <translation>Créer une fiche – sélectionnez un message complet</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The file is too large to be shown.</source>
        <translation>Le fichier est trop grand pour être affiché.</translation>
    </message>
    <message>
        <source>This page cannot be shown.</source>
        <translation>Cette page ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>Only local pages are shown here.</source>
        <translation>Seules les pages locales sont affichées ici.</translation>
    </message>
    <message>
        <source>The picture could not be made into a BMP file.</source>
        <translation>L’image n’a pas pu être convertie en fichier BMP.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than %1, more than the program reads for it.</source>
        <translation>Il dépasse %1, la limite que le programme lit pour ce fichier.</translation>
    </message>
    <message>
        <source>The web archive is empty.</source>
        <translation>L’archive web est vide.</translation>
    </message>
    <message>
        <source>The web archive names no boundary between its parts.</source>
        <translation>L’archive web n’indique aucune limite entre ses parties.</translation>
    </message>
    <message>
        <source>The web archive holds no page.</source>
        <translation>L’archive web ne contient aucune page.</translation>
    </message>
    <message>
        <source>This bookmark is empty: it does not lead to a message.</source>
        <translation>Ce signet est vide&#xa0;: il ne mène à aucun message.</translation>
    </message>
    <message>
        <source>The message of this bookmark was not found in the text:

%1</source>
        <translation>Le message de ce signet est introuvable dans le texte&#xa0;:

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>It holds too many lines to be a bookmark list.</source>
        <translation>Il contient trop de lignes pour être une liste de signets.</translation>
    </message>
    <message>
        <source>It does not hold a search history: it has a line longer than any search text, or too many lines.</source>
        <translation>Il ne contient pas un historique de recherche&#xa0;: une de ses lignes est plus longue que tout texte recherché, ou il a trop de lignes.</translation>
    </message>
    <message>
        <source>It is too large to be a bookmark list.</source>
        <translation>Il est trop grand pour être une liste de signets.</translation>
    </message>
    <message>
        <source>Click Text First</source>
        <translation>Cliquez d’abord sur le texte</translation>
    </message>
    <message>
        <source>The bookmarks file
%1
could not be read when the program started, so the list began empty.

Replace that file with the bookmarks of this session?</source>
        <translation>Le fichier des signets
%1
n’a pas pu être lu au démarrage du programme&#xa0;; la liste a donc commencé vide.

Remplacer ce fichier par les signets de cette session&#xa0;?</translation>
    </message>
    <message>
        <source>Enter Text to Find then Click Find</source>
        <translation>Tapez le nouveau nom du signet, puis cliquez sur Renommer le signet</translation>
    </message>
    <message>
        <source>  Add Bookmark  </source>
        <translation>  Ajouter un signet  </translation>
    </message>
    <message>
        <source> Rename Bookmark</source>
        <translation> Renommer le signet</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>The bookmarks could not be saved in the file
%1

%2</source>
        <translation>Les signets n’ont pas pu être enregistrés dans le fichier
%1

%2</translation>
    </message>
    <message>
        <source>This bookmark cannot be renamed: it has no &quot;~&quot; between its name and its key.</source>
        <translation>Ce signet ne peut pas être renommé&#xa0;: il n’a pas de «&#xa0;~&#xa0;» entre son nom et sa clé.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Bookmarks List</source>
        <translation>Voulez-vous vraiment vider la liste des signets&#xa0;?</translation>
    </message>
    <message>
        <source>The search log folder cannot be created.</source>
        <translation>Le dossier des journaux de recherche ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Enter File Name</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>The search log cannot be saved under the name &quot;%1&quot;.

%2

Enter another name, or Cancel to see the search without saving it.</source>
        <translation>Le journal de recherche ne peut pas être enregistré sous le nom «&#xa0;%1&#xa0;».

%2

Tapez un autre nom, ou choisissez Annuler pour voir la recherche sans l’enregistrer.</translation>
    </message>
    <message>
        <source>The search log could not be saved in the file
%1

%2

The search is shown without being saved.</source>
        <translation>Le journal de recherche n’a pas pu être enregistré dans le fichier
%1

%2

La recherche est affichée sans être enregistrée.</translation>
    </message>
    <message>
        <source>The search could not be written to the file
%1

%2</source>
        <translation>La recherche n’a pas pu être écrite dans le fichier
%1

%2</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the title of a box</comment>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>1 message contains &quot;%1&quot;</source>
        <translation>1 message contient «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 messages contain &quot;%2&quot;</source>
        <translation>%1 messages contiennent «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>No Match Found for your Search.

%1 when accents are ignored (for example &quot;%2&quot;). Show them?</source>
        <translation>Aucun résultat pour votre recherche.

%1 si l’on ne tient pas compte des accents (par exemple «&#xa0;%2&#xa0;»). Les afficher&#xa0;?</translation>
    </message>
    <message>
        <source>No Match Found for your Search</source>
        <translation>Aucun résultat pour votre recherche</translation>
    </message>
    <message>
        <source>Search Completed. Do you want to Save it to a File?</source>
        <translation>Recherche terminée. Voulez-vous l’enregistrer dans un fichier&#xa0;?</translation>
    </message>
    <message>
        <source>It is too large to be a search history.</source>
        <translation>Il est trop grand pour être un historique de recherche.</translation>
    </message>
    <message>
        <source>a control character (code %1)</source>
        <translation>un caractère de contrôle (code %1)</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot;</source>
        <translation>le caractère «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Le nom est vide.</translation>
    </message>
    <message>
        <source>The name holds a broken character.</source>
        <translation>Le nom contient un caractère invalide.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; names a folder.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» désigne un dossier.</translation>
    </message>
    <message>
        <source>A name cannot contain %1: the log must stay in the search log folder.</source>
        <translation>Un nom ne peut pas contenir %1&#xa0;: le journal doit rester dans le dossier des journaux de recherche.</translation>
    </message>
    <message>
        <source>A file name cannot contain %1.</source>
        <translation>Un nom de fichier ne peut pas contenir %1.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the log would be hidden from the list of search logs.</source>
        <translation>Un nom ne peut pas commencer par un point&#xa0;: le journal serait caché de la liste des journaux de recherche.</translation>
    </message>
    <message>
        <source>A file name cannot end with a dot or a space.</source>
        <translation>Un nom de fichier ne peut pas finir par un point ou une espace.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a device on Windows.</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d’un périphérique sous Windows.</translation>
    </message>
    <message>
        <source>The name is too long for a file name.</source>
        <translation>Le nom est trop long pour un nom de fichier.</translation>
    </message>
    <message>
        <source>The search history file
%1
could not be read when the program started, so the history began empty.

Replace that file with the searches of this session?</source>
        <translation>Le fichier de l’historique de recherche
%1
n’a pas pu être lu au démarrage du programme&#xa0;; l’historique a donc commencé vide.

Remplacer ce fichier par les recherches de cette session&#xa0;?</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the caption of the search panel</comment>
        <translation>Recherche</translation>
    </message>
    <message>
        <source> Search</source>
        <translation> Rechercher</translation>
    </message>
    <message>
        <source>The search history could not be saved in the file
%1

%2</source>
        <translation>L’historique de recherche n’a pas pu être enregistré dans le fichier
%1

%2</translation>
    </message>
    <message>
        <source> (from the first again)</source>
        <translation> (reprise au premier)</translation>
    </message>
    <message>
        <source> (from the last again)</source>
        <translation> (reprise au dernier)</translation>
    </message>
    <message>
        <source>Search hits: %1 of %2%3</source>
        <translation>Résultats&#xa0;: %1 sur %2%3</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Copier vers le presse-papiers</translation>
    </message>
    <message>
        <source>Save Messages to HTML File</source>
        <translation>Enregistrer au format HTML</translation>
    </message>
    <message>
        <source>Save Messages to Text File</source>
        <translation>Enregistrer au format texte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Hide/Show Picture</source>
        <translation>Cacher/montrer l’image</translation>
    </message>
    <message>
        <source>Holy Rosary</source>
        <translation>Saint Rosaire</translation>
    </message>
    <message>
        <source>Overview of Kestrava</source>
        <translation>Présentation de Kestrava</translation>
    </message>
    <message>
        <source>Other Languages Messages</source>
        <translation>Messages en d’autres langues</translation>
    </message>
    <message>
        <source> File</source>
        <translation> Fichier</translation>
    </message>
    <message>
        <source> View</source>
        <translation> Affichage</translation>
    </message>
    <message>
        <source> Documents</source>
        <translation> Documents</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>The message text (resource 101) is missing from the program.</source>
        <translation>Le texte des messages (ressource 101) manque dans le programme.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>Les pages n’ont pas pu être dessinées.</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Les pages n’ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>What to print:</source>
        <translation>À imprimer&#xa0;:</translation>
    </message>
    <message>
        <source>The selection</source>
        <translation>La sélection</translation>
    </message>
    <message>
        <source>The message: %1</source>
        <translation>Le message&#xa0;: %1</translation>
    </message>
    <message>
        <source>The year:</source>
        <translation>L’année&#xa0;:</translation>
    </message>
    <message>
        <source>The messages of the last search (%1)</source>
        <translation>Les messages de la dernière recherche (%1)</translation>
    </message>
    <message>
        <source>The whole collection</source>
        <translation>Toute la collection</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier&#xa0;:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Aperçu…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Delete Selected File</source>
        <translation>Supprimer le fichier sélectionné</translation>
    </message>
    <message>
        <source>Back to where the jump started (Alt+Right goes forward)</source>
        <translation>Retour au point de départ du saut (Alt+Droite pour revenir)</translation>
    </message>
    <message>
        <source>No earlier place to go back to</source>
        <translation>Aucune position précédente où revenir</translation>
    </message>
    <message>
        <source>Forward again (Alt+Left goes back)</source>
        <translation>De nouveau en avant (Alt+Gauche pour revenir)</translation>
    </message>
    <message>
        <source>No later place to go forward to</source>
        <translation>Aucune position suivante où aller</translation>
    </message>
</context>
</TS>
