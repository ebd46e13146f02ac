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
        <translation>Messages enregistrés dans&#xa0;:  %1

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
</context>
</TS>
