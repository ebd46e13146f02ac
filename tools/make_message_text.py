#!/usr/bin/env python3
"""Compose the French message text bundled into Kestrava Messages.

Writes resources/messages/KesvMessages.txt: Windows-1252, CR LF line ends,
one year line per year from 1984 to 2022, each followed by that year's
paragraphs, and a single NUL byte after the last paragraph. The output is
checked in; the fixed seed makes every run produce the same bytes.

The messages are put together sentence by sentence from templates whose
slots (verbs, virtues, people, places, nature, saints, feasts of the month,
events of the period...) are filled from the word lists below, drawn with
Zipf-like weights: a few words recur everywhere, thousands turn up only in
one to three messages, and no sentence is used more than a few times, so a
search finds what a real collection would give.

Before writing, the script checks the layout and the vocabulary of the text
(see verify()); it writes nothing and exits non-zero if any property does
not hold.

  python3 tools/make_message_text.py              write the checked-in file
  python3 tools/make_message_text.py --out PATH   write PATH instead
  python3 tools/make_message_text.py --check      write nothing; fail when the
                                                  checked-in file differs
"""
import collections
import datetime
import itertools
import random
import re
import sys
from pathlib import Path

SEED = 1984
OUT = Path(__file__).resolve().parent.parent / "resources" / "messages" / "KesvMessages.txt"
YEARS = list(range(1984, 2023))
PARAGRAPHS = 670          # 39 year lines + 2 * 670 + 38 + 3 = 1420 lines
TARGET_BYTES = 350_512
LONGEST = 1979
SPACE_SEPARATORS, DOUBLE_BLANKS, TAB_LINES, LONE_LFS, PADDED_LINES = 7, 3, 3, 4, 14
MIN_DISTINCT_WORDS = 4000  # distinct word forms, letter case aside
MIN_RARE_WORDS = 1000      # word forms found in one to three paragraphs only
MAX_SENTENCE_USES = 5      # how often the same sentence may appear in the whole text
MIN_PAIX = 200             # paragraphs holding "paix": the common word the benchmark searches for
MONTHS = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet",
          "août", "septembre", "octobre", "novembre", "décembre"]

# ---------------------------------------------------------------------------------------------
# Lexicon. Every list is ordered from the most common entry to the rarest: words are drawn with
# Zipf-like weights, so the head of each list recurs all through the text and its tail turns up
# in a message or two. Nouns: "word", "word/plural"; a leading * marks an aspirated h (no
# elision); _ stands for a space inside a compound.
# ---------------------------------------------------------------------------------------------

VIRTUE_F = """
paix joie foi prière espérance conversion sainteté humilité charité confiance miséricorde
tendresse simplicité douceur patience fidélité pureté obéissance lumière grâce bonté vérité
sagesse liberté gratitude générosité persévérance réconciliation pénitence adoration louange
contemplation bienveillance compassion sérénité docilité pauvreté chasteté modestie prudence
justice force tempérance constance vigilance droiture loyauté sincérité délicatesse gentillesse
sobriété discrétion reconnaissance sollicitude fraternité solidarité hospitalité amitié unité
communion intériorité ferveur dévotion piété fermeté candeur innocence allégresse jubilation
gaieté mansuétude longanimité magnanimité abnégation clémence indulgence vaillance endurance
assiduité diligence probité intégrité honnêteté transparence limpidité clarté disponibilité
écoute attention gratuité humanité noblesse dignité frugalité austérité retenue pudeur quiétude
tranquillité béatitude félicité plénitude consolation guérison délivrance purification
sanctification illumination bénédiction protection intercession providence présence proximité
vocation consécration offrande oblation supplication contrition componction repentance
mortification ascèse attente certitude assurance audace hardiesse bravoure spontanéité
fraîcheur jeunesse vitalité fécondité abondance largesse suavité onction ardeur flamme
concorde entente harmonie cordialité affabilité aménité urbanité civilité courtoisie
prévenance serviabilité complaisance mesure modération pondération lucidité perspicacité
clairvoyance intelligence science piété_filiale sagacité ingéniosité vaillance_tranquille
quiétude_intérieure vie_intérieure charité_fraternelle paix_intérieure liberté_intérieure
""".split()

VIRTUE_M = """
amour pardon silence abandon courage respect partage service sacrifice jeûne repentir
renoncement don zèle recueillement discernement dépouillement détachement émerveillement
enthousiasme dévouement réconfort soutien espoir bonheur salut élan calme repos apaisement
équilibre accueil engagement témoignage altruisme désintéressement optimisme héroïsme
consentement acquiescement ravissement éblouissement étonnement contentement réveil renouveau
renouvellement cheminement dialogue oubli_de_soi don_de_soi esprit_de_prière esprit_de_service
sens_du_sacré goût_de_Dieu désir_de_Dieu recueillement_intérieur amour_fraternel
""".split()

BAD_F = """
haine violence guerre jalousie colère peur tristesse angoisse solitude rancune vanité paresse
avarice gourmandise envie impureté méchanceté médisance calomnie discorde division confusion
inquiétude tiédeur indifférence incrédulité désobéissance révolte idolâtrie superstition
cupidité convoitise arrogance suffisance dureté froideur amertume mélancolie lassitude
négligence distraction dissipation légèreté hypocrisie duplicité trahison tromperie injustice
corruption dépendance ivresse vengeance querelle dispute rivalité ambition avidité désolation
détresse misère impatience susceptibilité rancœur sécheresse vantardise mesquinerie
malveillance perfidie fourberie cruauté brutalité grossièreté vulgarité insolence impudence
effronterie frivolité futilité mondanité sensualité intempérance débauche luxure prodigalité
cruauté_du_cœur dureté_de_cœur torpeur nonchalance mollesse tiédeur_spirituelle
""".split()

BAD_M = """
péché mal orgueil égoïsme mensonge doute découragement désespoir matérialisme bruit vacarme
tumulte ressentiment mépris jugement soupçon scandale blasphème vice désordre chaos vide ennui
désarroi abattement chagrin tourment trouble conflit fanatisme racisme gaspillage luxe confort
plaisir caprice esclavage attachement_aux_biens esprit_du_monde amour-propre dénigrement
commérage bavardage murmure cynisme sarcasme persiflage entêtement aveuglement endurcissement
relâchement laisser-aller affairement surmenage activisme individualisme hédonisme
consumérisme carriérisme favoritisme clientélisme dédain
""".split()

PEOPLE = """
malades pauvres prêtres jeunes familles enfants mourants pécheurs incroyants prisonniers
réfugiés orphelins veuves personnes_âgées âmes_du_purgatoire religieux religieuses consacrés
évêques missionnaires pèlerins voyageurs marins pêcheurs paysans ouvriers chômeurs exilés
migrants soldats blessés affamés sans-abri mères pères époux fiancés grands-parents
petits-enfants nouveau-nés enfants_à_naître adolescents étudiants enseignants médecins
infirmières soignants gouvernants responsables dirigeants juges artisans commerçants vignerons
bergers bûcherons mineurs forgerons boulangers tisserands meuniers potiers menuisiers maçons
charpentiers jardiniers cultivateurs moissonneurs vendangeurs laboureurs éleveurs chauffeurs
routiers aviateurs chercheurs savants artistes musiciens poètes écrivains journalistes
catéchistes séminaristes novices ermites moines moniales diacres chantres sacristains
choristes servants_d'autel malheureux désespérés endeuillés persécutés opprimés oubliés
abandonnés isolés handicapés aveugles sourds infirmes convalescents agonisants défunts
disparus détenus condamnés victimes ennemis persécuteurs voisins amis collègues frères sœurs
cousins parrains marraines filleuls nourrissons écoliers lycéens apprentis retraités veufs
célibataires couples brancardiers sauveteurs pompiers gardiens_de_phare bateliers éclusiers
vanniers tonneliers sabotiers cordonniers tailleurs couturières brodeuses dentellières
lavandières bouchers fromagers apiculteurs horticulteurs arboriculteurs maraîchers bergères
chevriers porchers palefreniers forestiers garde-chasses facteurs cheminots mécaniciens
électriciens plombiers peintres sculpteurs verriers orfèvres relieurs imprimeurs libraires
bibliothécaires archivistes traducteurs interprètes notaires avocats magistrats policiers
douaniers gendarmes militaires officiers marins-pêcheurs dockers débardeurs camionneurs
ambulanciers sages-femmes pharmaciens dentistes kinésithérapeutes aides-soignants
éducateurs animateurs moniteurs entraîneurs sportifs athlètes danseurs comédiens chanteurs
organistes compositeurs peintres_d'icônes copistes enlumineurs
""".split()

# Places where life and prayer happen (masculine, feminine).
PLACE_M = """
foyer village pays quartier sanctuaire monastère couvent hôpital/hôpitaux atelier bureau champ
jardin port cimetière salon grenier moulin puits pont chemin sentier carrefour rivage lac
faubourg continent peuple oratoire ermitage clocher parvis presbytère séminaire noviciat
orphelinat dispensaire collège lycée camp refuge abri chalet verger potager vignoble pâturage
hameau domaine bourg canton diocèse doyenné prieuré cloître réfectoire dortoir préau
marché quai bassin chantier entrepôt magasin hangar fournil pressoir lavoir bercail enclos
""".split()
PLACE_F = """
famille maison paroisse ville école église chapelle prison usine vigne ferme montagne colline
vallée forêt rue place île cuisine chambre cour cave étable grange fontaine route frontière
plaine rivière campagne banlieue cité capitale province région nation communauté assemblée
cathédrale basilique crypte sacristie clinique maternité bibliothèque mairie caserne tente
cabane grotte métairie bergerie chaumière masure demeure terre_natale patrie contrée vallée_profonde
bourgade abbaye collégiale paroisse_voisine salle_de_classe université table_familiale
""".split()

NATURE_M = """
soleil ciel vent printemps été automne hiver arbre lys épi blé olivier cèdre chêne figuier sapin
pin bouleau saule tilleul peuplier érable *hêtre noyer cerisier pommier amandier oranger citronnier
palmier cyprès laurier romarin thym jasmin lilas myosotis muguet coquelicot bleuet tournesol
chèvrefeuille lierre sillon sol rocher caillou/cailloux sable flot torrent ruisseau étang sommet
bois oiseau/oiseaux agneau troupeau papillon cerf poisson nuage arc-en-ciel/arcs-en-ciel éclair
tonnerre orage brouillard givre gel pain vin miel sel levain grain fruit bourgeon rameau/rameaux
buisson pré jardin_fleuri vallon ravin glacier volcan horizon firmament couchant levant
crépuscule matin soir midi rayon feu encens parfum baume froment pâturage roseau/roseaux
nénuphar rossignol moineau aigle faucon pigeon rouge-gorge merle pinson chardonneret
""".split()
NATURE_F = """
fleur rose étoile lune rosée pluie neige brise aurore aube graine semence racine branche feuille
vigne grappe lavande violette marguerite jonquille pâquerette glycine aubépine églantine
bruyère fougère mousse ronce épine herbe prairie terre pierre vague cascade forêt clairière
colombe hirondelle alouette brebis abeille fourmi biche tempête brume grêle flamme braise cendre
fumée cire huile eau source sève moisson récolte vendange écorce tige corolle pétale mer
montagne colline rivière plaine dune falaise grève marée lumière_du_matin nuit_étoilée
cigale luciole tourterelle mésange fauvette grive caille perdrix gazelle génisse
""".split()

# Verbs a nature subject does to a nature object (3rd person singular).
NATURE_DO = """
rafraîchit nourrit éclaire réchauffe abreuve couvre réveille caresse féconde embellit purifie
protège habille baigne console annonce apaise parfume désaltère illumine dore adoucit
""".split()

# The inner life: nouns that God and prayer work on.
INNER_M = """
cœur esprit regard désir projet choix geste pas travail repos sentiment silence intérieur
souffle chemin quotidien foyer avenir passé présent sommeil réveil labeur sourire visage
""".split()
INNER_F = """
âme vie pensée volonté conscience intelligence mémoire parole journée nuit souffrance blessure
larme intention décision prière maison famille route solitude fatigue joie peine enfance
vieillesse jeunesse maladie épreuve
""".split()

# What prayer, fasting and the like are (predicate nouns).
IMAGE_M = """
chemin don trésor remède rempart jardin pont trésor_caché fleuve phare refuge abri bouclier
sentier pain puits flambeau/flambeaux feu souffle levain sel ancrage appui bâton manteau/manteaux
havre port repos sanctuaire rempart_solide rayon signe gage sceau/sceaux lien berceau/berceaux
""".split()
IMAGE_F = """
source arme lumière porte clé école échelle étoile force nourriture boussole lampe flamme
ancre fontaine route muraille citadelle demeure oasis semence racine barque armure clef
consolation musique respiration médecine digue ceinture couronne parure
""".split()

# What the messages call their listeners to be (plural nouns, followed by "de" + a virtue).
ROLES = """
porteurs témoins apôtres messagers artisans semeurs gardiens serviteurs instruments reflets
signes flambeaux ouvriers bâtisseurs amis hérauts sentinelles veilleurs défenseurs pèlerins
disciples enfants ambassadeurs annonciateurs jardiniers bergers missionnaires gardiennes
""".split()

# Adjectives for spiritual nouns: "masc" or "masc/fem" when the feminine is not regular.
ADJ_SPIRIT = """
profond sincère humble vrai ardent véritable intérieur/intérieure fidèle joyeux pur vivant
simple silencieux confiant généreux doux/douce constant tendre paisible fervent grand nouveau/nouvelle
patient total quotidien/quotidienne serein lumineux divin maternel/maternelle infini saint
discret/discrète bienveillant courageux persévérant immense inépuisable fécond mystérieux
gratuit entier authentique filial/filiale fraternel/fraternelle nourricier/nourricière délicat
tranquille limpide infatigable indicible inébranlable secret/secrète caché abondant
rayonnant recueilli attentif/attentive docile loyal franc/franche modeste sobre radieux
bienfaisant apaisant consolant réconfortant vivifiant libérateur/libératrice purificateur/purificatrice
miséricordieux compatissant chaleureux tenace obstiné inlassable quotidien_et_simple
contemplatif/contemplative méditatif/méditative solide ferme enraciné fidèle_et_humble
transparent cristallin jaillissant débordant surabondant ineffable insondable inaltérable
impérissable incorruptible virginal/virginale angélique céleste éternel/éternelle
""".split()

ADJ_WORLD = """
blanc/blanche clair calme lointain ancien/ancienne humble pauvre
paisible fleuri verdoyant ensoleillé silencieux endormi enneigé fertile aride sauvage tranquille
lumineux rustique modeste familial/familiale fraternel/fraternelle chaleureux accueillant
solitaire désert/déserte natal/natale voisin lointain_et_oublié printanier/printanière automnal/automnale
hivernal/hivernale estival/estivale matinal/matinale nocturne brumeux pluvieux venteux doré argenté
bleu/bleue vert rouge neuf/neuve immense étroit escarpé sinueux
""".split()

ADJ_BAD = """
profond secret/secrète caché quotidien/quotidienne sournois tenace amer froid mortel insidieux
destructeur/destructrice aveugle silencieux ancien/ancienne obstiné lourd sombre glacé
envahissant orgueilleux stérile vain dangereux trompeur/trompeuse moderne subtil paralysant
""".split()

# Nouns that follow "avec" without an article.
AVEC = """
amour joie humilité patience confiance douceur foi ferveur tendresse simplicité persévérance
fidélité générosité courage espérance gratitude respect délicatesse zèle ardeur sincérité
docilité constance bienveillance reconnaissance sérénité allégresse dévotion piété abandon
""".split()

# Endings of "comme la fleur qui..." likenesses.
LIKE = """
qui_s'ouvre_au_soleil qui_attend_la_pluie qui_se_tourne_vers_la_lumière qui_grandit_en_silence
qui_porte_du_fruit qui_ne_résiste_pas_au_vent qui_boit_la_rosée qui_se_laisse_porter
qui_renaît_au_printemps qui_donne_sans_compter
""".split()

# Verbs for "do not nourish the bad" sentences.
V_FEED = """
nourrir/2 cultiver garder entretenir:entretenez:entretient:entretiennent:entretenu:entretienne
laisser_grandir accueillir:accueillez:accueille:accueillent:accueilli:accueille semer
répandre:répandez:répand:répandent:répandu:répande conserver écouter suivre:suivez:suit:suivent:suivi:suive
""".split()

# Plural noun phrases: prayers and devotions, ready-made with their article.
DEVOTIONS = """
le_rosaire le_chapelet la_prière_du_cœur l'acte_de_foi l'acte_de_contrition l'angélus la_neuvaine
les_litanies le_Credo le_Magnificat le_Notre_Père le_Je_vous_salue_Marie la_prière_du_chemin_de_croix
l'acte_d'espérance l'acte_de_charité la_prière_du_soir la_prière_du_matin les_vêpres
les_complies le_Gloire_au_Père le_Veni_Creator la_prière_à_l'Esprit_saint la_prière_à_saint_Michel
les_psaumes le_Salve_Regina le_Souvenez-vous le_Te_Deum la_prière_de_consécration
la_prière_à_l'ange_gardien le_Regina_Caeli la_prière_des_heures l'oraison_silencieuse
""".split()

OBJECTS = """
la_croix le_crucifix la_Bible l'Évangile le_chapelet l'eau_bénite une_image_sainte le_cierge
la_médaille le_scapulaire une_icône une_petite_statue le_psautier le_missel un_rameau_bénit
""".split()

# Gods and heavenly subjects (3rd person singular).
GOD = """
Dieu Dieu Dieu mon_Fils le_Seigneur Jésus le_Père l'Esprit_saint le_Très-Haut le_Créateur
le_Bon_Pasteur le_Tout-Puissant le_Seigneur_Jésus le_Père_céleste l'Amour_de_Dieu
""".split()

SAINTS = """
saint_Joseph saint_François saint_Benoît sainte_Claire saint_Antoine sainte_Thérèse
saint_Dominique saint_Jean saint_Pierre saint_Paul sainte_Anne saint_Joachim saint_Michel
saint_Raphaël saint_Gabriel sainte_Catherine sainte_Monique saint_Augustin saint_Bernard
sainte_Bernadette saint_Vincent sainte_Jeanne saint_Louis sainte_Geneviève saint_Martin
saint_Nicolas sainte_Agnès sainte_Cécile sainte_Brigitte saint_Patrick saint_Colomban
saint_Bruno saint_Norbert saint_Ignace saint_Jérôme saint_Ambroise saint_Grégoire
sainte_Scholastique sainte_Odile sainte_Radegonde saint_Rémi saint_Hilaire saint_Irénée
sainte_Blandine saint_Polycarpe saint_Cyprien sainte_Lucie sainte_Agathe saint_Sébastien
saint_Laurent saint_Étienne saint_Barnabé saint_Matthieu saint_Marc saint_Luc saint_Thomas
saint_Jacques saint_André saint_Philippe saint_Barthélemy saint_Simon saint_Jude saint_Matthias
sainte_Madeleine sainte_Marthe saint_Lazare sainte_Élisabeth saint_Zacharie saint_Siméon
""".split()

# What a saint teaches (infinitive, then the noun phrase it works on).
SAINT_WAY = """
aimer_la_pauvreté prier_sans_cesse servir_les_pauvres garder_le_silence porter_la_croix
travailler_en_silence écouter_la_Parole pardonner_sans_mesure veiller_dans_la_nuit
obéir_avec_joie chanter_les_louanges_de_Dieu soigner_les_malades accueillir_les_étrangers
annoncer_l'Évangile vivre_caché servir_l'Église garder_la_foi_dans_l'épreuve
""".split()

# Verbs. "inf" for a regular verb in -er; "inf/2" for one conjugated like finir; irregular ones
# in full as inf:imperative:3rd_singular:3rd_plural:past_participle:subjunctive. "+à" marks a verb
# whose object takes à.
V_SPIRIT = """
cultiver accueillir:accueillez:accueille:accueillent:accueilli:accueille chercher garder
vivre:vivez:vit:vivent:vécu:vive nourrir/2 désirer découvrir:découvrez:découvre:découvrent:découvert:découvre
recevoir:recevez:reçoit:reçoivent:reçu:reçoive semer porter offrir:offrez:offre:offrent:offert:offre
demander partager protéger approfondir/2 raviver fortifier goûter contempler méditer implorer
préserver choisir/2 aimer apprendre:apprenez:apprend:apprennent:appris:apprenne
transmettre:transmettez:transmet:transmettent:transmis:transmette répandre:répandez:répand:répandent:répandu:répande
annoncer rechercher espérer embrasser conserver entretenir:entretenez:entretient:entretiennent:entretenu:entretienne
faire_grandir:faites_grandir:fait_grandir:font_grandir:fait_grandir:fasse_grandir
redécouvrir:redécouvrez:redécouvre:redécouvrent:redécouvert:redécouvre
retrouver apprécier honorer célébrer louer pratiquer exercer éveiller réveiller ranimer rallumer
attiser multiplier consolider affermir/2 enraciner purifier sanctifier illuminer éclairer
diffuser propager communiquer donner rendre:rendez:rend:rendent:rendu:rende solliciter invoquer
mendier attendre:attendez:attend:attendent:attendu:attende accompagner
soutenir:soutenez:soutient:soutiennent:soutenu:soutienne défendre:défendez:défend:défendent:défendu:défende
abriter sauvegarder savourer respirer incarner manifester montrer révéler refléter imiter
suivre:suivez:suit:suivent:suivi:suive enrichir/2 embellir/2 adoucir/2 raffermir/2 épanouir/2
accroître:accroissez:accroît:accroissent:accru:accroisse cueillir:cueillez:cueille:cueillent:cueilli:cueille
laisser_mûrir faire_fleurir:faites_fleurir:fait_fleurir:font_fleurir:fait_fleurir:fasse_fleurir
approfondir_chaque_jour/2 désaltérer abreuver façonner ciseler polir orner parer revêtir:revêtez:revêt:revêtent:revêtu:revête
""".split()

V_PEOPLE = """
aimer bénir/2 visiter consoler accueillir:accueillez:accueille:accueillent:accueilli:accueille
servir:servez:sert:servent:servi:serve écouter soutenir:soutenez:soutient:soutiennent:soutenu:soutienne
encourager accompagner nourrir/2 réconforter guider porter relever respecter honorer remercier
pardonner+à embrasser supporter protéger rassembler réunir/2 secourir:secourez:secourt:secourent:secouru:secoure
recueillir:recueillez:recueille:recueillent:recueilli:recueille saluer appeler:appelez:appelle:appellent:appelé:appelle
sauver défendre:défendez:défend:défendent:défendu:défende abriter chérir/2 guérir/2 obéir+à/2
sourire+à:souriez:sourit:sourient:souri:sourie instruire:instruisez:instruit:instruisent:instruit:instruise
conduire:conduisez:conduit:conduisent:conduit:conduise éduquer veiller_sur apaiser rassurer vêtir:vêtez:vêt:vêtent:vêtu:vête
héberger soigner visiter_souvent réchauffer désaltérer combler délivrer relever_doucement
""".split()

V_INTR = """
prier veiller jeûner méditer espérer persévérer pardonner aimer croire:croyez:croit:croient:cru:croie
adorer chanter servir:servez:sert:servent:servi:serve témoigner travailler marcher avancer
grandir/2 mûrir/2 fleurir/2 rayonner briller attendre:attendez:attend:attendent:attendu:attende
écouter obéir/2 rendre_grâce:rendez_grâce:rend_grâce:rendent_grâce:rendu_grâce:rende_grâce
louer bénir/2 supplier intercéder patienter demeurer contempler remercier
""".split()

# Pronominal verbs, as the infinitive after "vous" and the imperative.
V_SELF = """
convertir:Convertissez-vous confesser:Confessez-vous réconcilier:Réconciliez-vous
abandonner:Abandonnez-vous décider:Décidez-vous ouvrir:Ouvrez-vous consacrer:Consacrez-vous
préparer:Préparez-vous recueillir:Recueillez-vous réjouir:Réjouissez-vous taire:Taisez-vous
humilier:Humiliez-vous repentir:Repentez-vous agenouiller:Agenouillez-vous
approcher_de_Dieu:Approchez-vous_de_Dieu tourner_vers_Dieu:Tournez-vous_vers_Dieu
laisser_guider:Laissez-vous_guider laisser_aimer:Laissez-vous_aimer
laisser_consoler:Laissez-vous_consoler laisser_transformer:Laissez-vous_transformer
reposer_en_Dieu:Reposez-vous_en_Dieu fortifier:Fortifiez-vous aimer_les_uns_les_autres:Aimez-vous_les_uns_les_autres
dépouiller_de_vous-mêmes:Dépouillez-vous_de_vous-mêmes relever:Relevez-vous
""".split()

V_BAD = """
rejeter fuir:fuyez:fuit:fuient:fui:fuie combattre:combattez:combat:combattent:combattu:combatte
chasser déraciner abandonner quitter éloigner vaincre:vainquez:vainc:vainquent:vaincu:vainque
repousser refuser dénoncer détester confesser arracher bannir/2 écarter surmonter
""".split()

SATAN_DOES = """
détruire éteindre voler étouffer troubler diviser briser semer_le_doute_dans disperser
obscurcir ravir salir défigurer ruiner
""".split()

INVITE = """
invite appelle invite invite appelle exhorte convie encourage invite_encore appelle_encore
""".split()

TIMES = """
jour soir matin jour dimanche instant jour moment semaine mois heure vendredi mercredi
jeudi samedi lundi mardi repas réveil
""".split()

MEANS = """
la_prière le_jeûne la_pénitence le_sacrifice l'humilité la_confession le_pardon l'amour
la_foi la_messe le_silence l'adoration la_charité l'aumône le_rosaire la_patience
""".split()

# Seasons of the Church's year, by month (1..12).
SEASONS = {
    1: "ce_début_d'année|la_nouvelle_année|l'Épiphanie|ces_jours_d'hiver|le_cœur_de_l'hiver",
    2: "ce_temps_de_carême|le_carême|ces_jours_de_pénitence|la_Présentation_au_Temple|ces_jours_de_février",
    3: "ce_temps_de_carême|le_carême|ces_jours_de_jeûne|l'Annonciation|ce_temps_de_pénitence",
    4: "ce_temps_pascal|la_Semaine_sainte|Pâques|la_joie_de_la_résurrection|ces_jours_de_printemps",
    5: "ce_mois_de_mai|le_mois_de_Marie|la_Pentecôte|l'Ascension|ce_temps_de_printemps",
    6: "ce_mois_de_juin|la_Pentecôte|la_fête_du_Sacré-Cœur|la_Fête-Dieu|ce_début_d'été",
    7: "ce_temps_d'été|ces_jours_de_repos|le_temps_des_vacances|ce_mois_de_juillet|le_temps_des_moissons",
    8: "la_fête_de_l'Assomption|ce_temps_d'été|ces_jours_de_repos|le_temps_des_vacances|la_Transfiguration",
    9: "ce_temps_de_la_rentrée|le_temps_des_vendanges|la_fête_de_la_Croix_glorieuse|ce_mois_de_septembre",
    10: "ce_mois_du_rosaire|ce_temps_d'automne|le_mois_d'octobre|ces_jours_d'automne",
    11: "ce_mois_des_défunts|la_Toussaint|ce_temps_d'automne|la_fête_de_tous_les_saints|ces_jours_de_novembre",
    12: "ce_temps_de_l'Avent|l'Avent|ce_temps_de_Noël|l'attente_de_Noël|la_nuit_de_Noël|ces_jours_de_décembre",
}

# What each period of the collection carries: people and things to pray for, and what is
# happening ("où" clauses).
ERAS = [
    (1984, 1990,
     "la_petite_paroisse|les_premiers_groupes_de_prière|les_pèlerins_venus_de_loin|les_jeunes_du_village|"
     "les_familles_de_la_paroisse|le_groupe_de_prière_du_jeudi|les_prêtres_de_la_vallée|ceux_qui_doutent_encore",
     "tant_de_pèlerins_montent_la_colline|la_paroisse_se_réunit_le_jeudi_soir|beaucoup_de_cœurs_s'ouvrent_à_peine|"
     "le_monde_ne_croit_pas_encore_à_ma_présence|les_jeunes_cherchent_leur_chemin"),
    (1991, 1995,
     "les_villages_détruits|les_réfugiés|les_mères_qui_pleurent_leurs_fils|les_blessés_de_la_guerre|"
     "les_soldats_et_leurs_familles|les_enfants_orphelins|ceux_qui_ont_perdu_leur_maison|les_peuples_divisés",
     "la_guerre_ravage_vos_terres|tant_de_familles_ont_fui_leurs_maisons|la_haine_sépare_les_voisins|"
     "les_villes_sont_bombardées|l'hiver_est_dur_pour_les_réfugiés|le_monde_détourne_les_yeux"),
    (1996, 2000,
     "les_maisons_que_l'on_reconstruit|les_familles_revenues|le_grand_jubilé|le_nouveau_millénaire|"
     "les_blessures_de_la_guerre|ceux_qui_n'osent_pas_pardonner|les_jeunes_qui_partent|les_villages_relevés",
     "vous_reconstruisez_vos_maisons|le_millénaire_s'achève|le_jubilé_approche|les_blessures_se_referment_lentement|"
     "beaucoup_quittent_leur_pays_pour_travailler_au_loin"),
    (2001, 2008,
     "les_jeunes_du_monde_entier|les_familles_dispersées|les_pays_en_guerre|les_victimes_du_terrorisme|"
     "ceux_qui_vivent_sans_Dieu|les_enfants_qui_ne_connaissent_pas_la_prière|les_cœurs_fatigués",
     "le_monde_court_sans_savoir_où_il_va|la_peur_gagne_les_nations|les_familles_n'ont_plus_de_temps_pour_prier|"
     "la_télévision_remplace_la_prière_du_soir|l'argent_devient_un_dieu"),
    (2009, 2015,
     "les_chômeurs|les_familles_endettées|les_jeunes_sans_travail|les_pasteurs_de_l'Église|"
     "ceux_qui_ne_croient_plus|les_chrétiens_persécutés|les_enfants_devant_les_écrans|les_peuples_qui_souffrent",
     "la_crise_frappe_tant_de_foyers|les_écrans_volent_le_silence_des_familles|beaucoup_ont_perdu_leur_travail|"
     "les_chrétiens_sont_persécutés_en_tant_de_pays|l'homme_se_croit_maître_de_tout"),
    (2016, 2019,
     "les_migrants|la_terre_blessée|les_peuples_sans_patrie|les_jeunes_désorientés|les_familles_brisées|"
     "les_forêts_qui_brûlent|les_pauvres_que_l'on_oublie|ceux_qui_traversent_la_mer",
     "la_création_gémit|tant_d'hommes_traversent_la_mer_à_la_recherche_d'un_refuge|les_forêts_brûlent|"
     "la_solitude_gagne_vos_villes|l'homme_oublie_qu'il_est_créature"),
    (2020, 2022,
     "les_malades_de_l'épidémie|les_soignants|les_personnes_âgées_isolées|les_familles_en_deuil|"
     "ceux_qui_meurent_seuls|les_hôpitaux|les_peuples_que_la_guerre_a_rejoints|les_enfants_privés_d'école",
     "l'épidémie_ferme_vos_églises|vous_êtes_enfermés_dans_vos_maisons|la_maladie_frappe_le_monde|"
     "la_guerre_revient_en_Europe|tant_de_personnes_meurent_loin_des_leurs"),
]

ADDRESSES = """
Chers_enfants Chers_enfants Chers_enfants Chers_enfants Mes_chers_enfants Mes_chers_enfants
Petits_enfants Chers_petits_enfants Mes_enfants Mes_petits_enfants Chers_enfants_bien-aimés
Mes_enfants_bien-aimés Chers_enfants_de_mon_cœur Chers_apôtres_de_mon_amour Mes_bien-aimés
Chers_fils_et_filles Enfants_de_Dieu
""".split()

# Tails added to the lists above: rarer words, appended so that they stay rare.
VIRTUE_F += """
prévoyance bonhomie jovialité cordialité_simple placidité impassibilité équanimité mansuétude_paisible
résilience persévérance_joyeuse sobriété_heureuse gratitude_quotidienne lenteur légèreté_du_cœur
patience_maternelle douceur_évangélique docilité_intérieure vigilance_du_cœur simplicité_de_vie
fidélité_quotidienne charité_discrète humilité_joyeuse obéissance_confiante pauvreté_de_cœur
hospitalité_généreuse amitié_fidèle confiance_filiale louange_joyeuse adoration_silencieuse
""".split()
VIRTUE_M += """
émerveillement_quotidien sourire_intérieur dévouement_silencieux silence_habité accueil_fraternel
pardon_mutuel respect_mutuel partage_fraternel labeur_offert repos_du_dimanche jeûne_du_cœur
sacrifice_caché abandon_filial élan_missionnaire courage_tranquille goût_de_la_prière
""".split()
BAD_F += """
morosité aigreur acrimonie animosité hostilité inimitié malice ruse sournoiserie fourberie_cachée
méfiance défiance suspicion crainte_servile anxiété nervosité agitation précipitation hâte
dispersion curiosité_vaine vanité_du_monde soif_de_pouvoir soif_de_l'argent course_aux_honneurs
""".split()
BAD_M += """
pessimisme fatalisme défaitisme scepticisme nihilisme narcissisme exhibitionnisme paraître
qu'en-dira-t-on orgueil_caché mépris_des_petits goût_du_luxe appât_du_gain esprit_de_vengeance
esprit_de_division repli_sur_soi égocentrisme
""".split()

PLACE_M += """
vestibule jardin_d'enfants atelier_de_couture lavoir_communal presbytère_du_village cloître_silencieux
sentier_de_montagne chemin_de_croix_de_la_colline bois_sacré col plateau promontoire estuaire delta
archipel littoral terroir alpage bocage marais causse maquis massif piémont vallon_perdu
""".split()
PLACE_F += """
vallée_fertile plaine_immense pinède oliveraie châtaigneraie chênaie hêtraie roseraie orangerie
pépinière ferme_voisine mansarde véranda terrasse buanderie chaufferie boulangerie épicerie
pharmacie quincaillerie menuiserie forge tannerie filature scierie carrière mine gare halte
""".split()

NATURE_M += """
edelweiss genêt ajonc chardon trèfle pissenlit liseron bouton_d'or narcisse iris œillet géranium
bégonia dahlia chrysanthème camélia magnolia rhododendron hortensia jasmin_d'hiver platane orme
frêne charme mélèze épicéa if houx gui buis noisetier châtaignier marronnier prunier poirier
abricotier pêcher olivier_centenaire baobab séquoia acacia eucalyptus cactus bambou
chevreuil sanglier renard blaireau écureuil hérisson lièvre lapin loup ours bouquetin chamois
héron cygne canard martin-pêcheur pic-vert hibou/hiboux corbeau/corbeaux geai vautour albatros pélican
flamant goéland cormoran dauphin saumon brochet
""".split()
NATURE_F += """
anémone pivoine capucine digitale campanule primevère renoncule gentiane orchidée tulipe
jacinthe azalée clématite verveine menthe sauge camomille mélisse ortie bourrache
olive châtaigne noisette noix amande figue datte grenade pomme poire pêche prune cerise
fraise framboise myrtille mûre groseille airelle
loutre hermine belette marmotte chouette huppe pie corneille grue cigogne perdrix_grise
truite carpe baleine tortue libellule coccinelle sauterelle chenille
""".split()

INNER_M += """
labeur_du_jour repas_du_soir silence_du_matin combat_intérieur discernement_quotidien
""".split()
INNER_F += """
enfance_blessée prière_du_soir fatigue_du_soir attente inquiétude_du_lendemain
""".split()

IMAGE_M += """
vitrail/vitraux chandelier encensoir calice ostensoir tabernacle autel reliquaire cierge_pascal
rocher_solide roc pilier socle fondement gouvernail mât compas sextant repère jalon cairn
""".split()
IMAGE_F += """
bougie veilleuse lanterne torche balise bouée digue_solide forteresse tour cloche harpe lyre
fenêtre_ouverte clairière_paisible source_vive eau_vive rosée_du_matin brise_légère
""".split()

ROLES += """
intercesseurs consolateurs pacificateurs réconciliateurs éveilleurs guetteurs passeurs
éclaireurs prophètes_humbles gardiens_du_feu porteurs_de_lumière semeuses
""".split()

ADJ_SPIRIT += """
candide ingénu pudique chaste sobre_et_joyeux austère dépouillé nu accueillant ouvert
disponible réceptif/réceptive docile_et_simple prévenant attentionné délicat_et_discret
désintéressé magnanime clément indulgent longanime patient_et_doux intrépide vaillant
hardi audacieux résolu déterminé décidé tenace_et_doux opiniâtre assidu régulier/régulière
empressé zélé brûlant incandescent embrasé enflammé fervent_et_humble recueilli_et_joyeux
allègre enjoué guilleret espiègle primesautier/primesautière juvénile rajeuni renouvelé
régénéré ressuscité transfiguré illuminé glorieux triomphant victorieux pacifique pacifié
apaisé réconcilié unifié unanime concordant harmonieux mélodieux suave exquis savoureux
""".split()
ADJ_WORLD += """
boisé vallonné pierreux rocailleux sablonneux marécageux giboyeux poissonneux ombragé
venté glacé brûlant torride humide sec/sèche fleurissant épanoui mûr doré_par_le_soleil
blond roux pourpre écarlate vermeil/vermeille azuré opalin nacré ambré cuivré grisâtre
bleuté verdâtre limpide_et_frais odorant parfumé embaumé mélodieux bourdonnant bruissant
""".split()

# Things of the house and of work, for blessings and offerings.
THING_M = """
pain repas travail outil champ troupeau métier foyer berceau lit feu toit seuil jardin potager
panier pot vase livre cahier crayon marteau rabot ciseau/ciseaux burin établi métier_à_tisser fuseau/fuseaux
rouet tamis pétrin four moulin_à_café chaudron tablier balai seau/seaux arrosoir râteau/râteaux
sécateur greffoir pressoir tonneau/tonneaux soc joug licou harnais filet hameçon aviron gouvernail
ordinateur téléphone cartable vélo tracteur camion train bateau/bateaux avion bureau/bureaux salaire
loyer budget héritage trousseau/trousseaux bouquet chapelet_de_famille linge drap coussin
""".split()
THING_F = """
table maison famille lampe bougie vaisselle cruche jarre bassine nappe serviette couverture
charrue bêche pioche faux faucille houe herse brouette échelle scie hache enclume forge
aiguille bobine laine toile soie dentelle broderie corbeille hotte besace gourde cuillère
marmite poêle casserole assiette écuelle tasse théière cafetière bouilloire horloge pendule
récolte moisson vendange cueillette fenaison semaille tonte traite fournée lessive couture
voiture bicyclette barque charrette carriole paie épargne dette facture
""".split()
V_THING = """
bénir/2 offrir:offrez:offre:offrent:offert:offre partager préparer orner entretenir:entretenez:entretient:entretiennent:entretenu:entretienne
réparer nettoyer ranger embellir/2 consacrer soigner porter donner confier présenter déposer
dédier garder_propre ordonner épousseter astiquer repeindre:repeignez:repeint:repeignent:repeint:repeigne
raccommoder rapiécer recoudre:recousez:recoud:recousent:recousu:recouse arroser tailler greffer planter
récolter engranger moissonner vendanger cueillir:cueillez:cueille:cueillent:cueilli:cueille pétrir/2
""".split()

V_SPIRIT += """
chérir/2 garder_précieusement accueillir_humblement recevoir_avec_joie:recevez_avec_joie:reçoit_avec_joie:reçoivent_avec_joie:reçu_avec_joie:reçoive_avec_joie
creuser approfondir_encore/2 alimenter nourrir_chaque_jour/2 protéger_jalousement veiller_sur
ensemencer irriguer labourer défricher bonifier affiner parfaire:parfaites:parfait:parfont:parfait:parfasse
peaufiner perfectionner parachever cimenter sceller souder tisser broder tresser filer
enflammer embraser réchauffer attendrir/2 assouplir/2 dilater élargir/2 agrandir/2 hausser élever
exhausser magnifier exalter glorifier chanter bénir/2 acclamer fêter commémorer
""".split()
V_PEOPLE += """
bercer câliner caresser cajoler choyer dorloter gâter nourrir_de_prières/2 instruire_patiemment:instruisez_patiemment:instruit_patiemment:instruisent_patiemment:instruit_patiemment:instruise_patiemment
visiter_fidèlement réconforter_longuement exhorter admonester reprendre:reprenez:reprend:reprennent:repris:reprenne
corriger_doucement éclairer conseiller orienter épauler aider seconder assister décharger soulager
délasser distraire:distrayez:distrait:distraient:distrait:distraie égayer réjouir/2 fêter honorer_humblement
estimer apprécier considérer valoriser remercier_chaleureusement féliciter bénir_de_tout_cœur/2
""".split()
V_INTR += """
psalmodier fredonner murmurer soupirer gémir/2 pleurer sourire:souriez:sourit:sourient:souri:sourie
jubiler exulter danser tressaillir:tressaillez:tressaille:tressaillent:tressailli:tressaille
cheminer pérégriner errer flâner rêver espérer_encore attendre_en_silence:attendez_en_silence:attend_en_silence:attendent_en_silence:attendu_en_silence:attende_en_silence
veiller_tard jeûner_humblement prier_longuement méditer_en_silence persévérer_dans_l'épreuve
resplendir/2 rayonner_doucement scintiller étinceler flamboyer
""".split()
V_BAD += """
démasquer dénouer désamorcer étouffer_dans_l'œuf éteindre:éteignez:éteint:éteignent:éteint:éteigne extirper
débusquer pourchasser traquer expulser exorciser conjurer déjouer renverser abattre:abattez:abat:abattent:abattu:abatte
piétiner fouler_aux_pieds détrôner démolir/2 anéantir/2 enrayer endiguer juguler
""".split()

SAINTS += """
saint_Vincent_de_Paul saint_François_de_Sales sainte_Thérèse_d'Avila saint_Jean_de_la_Croix
sainte_Catherine_de_Sienne saint_Charles saint_Philippe_Néri saint_Camille saint_Jean_Bosco
sainte_Marguerite-Marie saint_Pie saint_Léon saint_Boniface saint_Willibrord saint_Anschaire
saint_Cyrille saint_Méthode saint_Wenceslas sainte_Ludmila saint_Stanislas sainte_Hedwige
saint_Casimir saint_Adalbert saint_Étienne_de_Hongrie sainte_Élisabeth_de_Hongrie saint_Olaf
sainte_Birgitta saint_Ansgar saint_Columba sainte_Ita saint_David saint_Aidan saint_Cuthbert
saint_Bède saint_Anselme saint_Thomas_More saint_Jean_Fisher sainte_Rose_de_Lima saint_Martin_de_Porrès
saint_Pierre_Claver saint_Turibe sainte_Kateri saint_Juan_Diego saint_Paul_Miki saint_André_Kim
sainte_Joséphine_Bakhita saint_Charles_Lwanga saint_Augustin_de_Cantorbéry saint_Germain saint_Marcel
sainte_Solange sainte_Foy saint_Front saint_Saturnin saint_Trophime saint_Honorat saint_Césaire
""".split()

# Countries and lands, with their preposition.
LANDS = """
dans_le_monde_entier en_Europe en_Afrique en_Asie en_Amérique en_Terre_sainte au_Moyen-Orient
en_Océanie en_Amérique_latine dans_les_Balkans en_Orient en_Occident en_Irlande en_Pologne
en_Italie en_Espagne au_Portugal en_Allemagne en_Autriche en_Hongrie en_Slovaquie en_Croatie
en_Slovénie en_Albanie en_Roumanie en_Bulgarie en_Grèce au_Liban en_Syrie en_Irak en_Égypte
en_Éthiopie au_Soudan au_Congo au_Rwanda au_Burundi en_Ouganda au_Kenya au_Nigeria au_Mali
au_Niger au_Tchad en_Angola au_Mozambique à_Madagascar en_Inde au_Pakistan au_Bangladesh
en_Chine en_Corée au_Japon au_Viêt_Nam aux_Philippines en_Indonésie au_Brésil en_Argentine
au_Chili au_Pérou en_Colombie au_Venezuela au_Mexique à_Haïti au_Canada aux_États-Unis
en_Ukraine en_Russie en_Arménie en_Géorgie en_Lituanie en_Lettonie en_Estonie en_Finlande
""".split()

ADVERBS = """
humblement simplement sincèrement profondément joyeusement fidèlement patiemment doucement
ardemment généreusement silencieusement intensément constamment tendrement paisiblement
courageusement résolument fermement librement gratuitement pleinement totalement entièrement
chaleureusement discrètement modestement sobrement lentement attentivement soigneusement
assidûment régulièrement quotidiennement inlassablement infatigablement
confiamment loyalement franchement délicatement pieusement dévotement religieusement
affectueusement amoureusement respectueusement gracieusement noblement dignement
sereinement calmement tranquillement posément sagement prudemment vaillamment hardiment
spontanément volontiers promptement humblement_et_joyeusement candidement ingénument
pudiquement chastement austèrement allègrement_et_simplement gentiment aimablement cordialement
fraternellement filialement maternellement paternellement amicalement loyalement_et_simplement
tendrement_et_fidèlement inconditionnellement passionnément éperdument infiniment immensément
discrètement_et_fidèlement secrètement intérieurement extérieurement visiblement concrètement
réellement véritablement authentiquement clairement distinctement lucidement vivement allègrement gaiement dignement_et_simplement
""".split()

VIRTUE_F += """
affection estime considération déférence révérence vénération admiration ferveur_nouvelle
dilection prédilection bienfaisance philanthropie munificence libéralité magnificence splendeur
beauté grandeur majesté gloire sublimité transcendance immanence éternité immensité profondeur
hauteur_de_vue largeur_de_cœur ouverture_d'esprit souplesse malléabilité perméabilité réceptivité
écoute_intérieure attention_aux_autres délicatesse_de_cœur finesse subtilité justesse exactitude
rectitude cohérence authenticité vérité_intérieure sainteté_cachée ferveur_des_commencements
simplicité_d'enfant pauvreté_évangélique paix_profonde joie_parfaite confiance_totale
charité_ardente espérance_invincible patience_infinie miséricorde_divine tendresse_maternelle
vigilance_paisible sagesse_du_cœur douceur_de_vivre lumière_intérieure sérénité_nouvelle
mansuétude_fraternelle allégresse_pascale jubilation_intérieure fidélité_au_quotidien
""".split()
VIRTUE_M += """
attachement_à_Dieu oubli_des_offenses esprit_d'enfance esprit_de_pauvreté esprit_de_sacrifice
cœur_à_cœur regard_bienveillant regard_intérieur dessaisissement effacement désencombrement
dépassement affranchissement épanouissement accomplissement achèvement couronnement rayonnement
enracinement approfondissement affermissement raffermissement mûrissement apprentissage
compagnonnage voisinage_fraternel bénévolat volontariat mécénat parrainage accompagnement
""".split()
BAD_F += """
paresse_spirituelle lâcheté mollesse_du_cœur complaisance_envers_soi autosatisfaction
suffisance_orgueilleuse hargne rage fureur frénésie démesure outrance extravagance
excentricité vantardise_bruyante fanfaronnade forfanterie prétention présomption témérité
imprudence insouciance inconscience irresponsabilité infidélité inconstance versatilité
instabilité frivolité_mondaine médiocrité tiédeur_quotidienne routine_sans_amour
""".split()
BAD_M += """
manque_de_foi manque_d'amour refus_de_pardonner endurcissement_du_cœur dessèchement
engourdissement assoupissement alanguissement affadissement appauvrissement avilissement
abrutissement aveuglement_spirituel isolement enfermement emprisonnement asservissement
acharnement harcèlement dénigrement_des_autres rejet_de_l'autre
""".split()
PEOPLE += """
bienfaiteurs donateurs hôtes visiteurs passants étrangers nomades gitans saisonniers
vagabonds mendiants miséreux indigents nécessiteux démunis délaissés incompris humiliés
calomniés accusés innocents justes hommes_de_bonne_volonté chercheurs_de_Dieu
jeunes_mariés jeunes_mères mères_célibataires pères_de_famille familles_nombreuses
enfants_malades enfants_des_rues jeunes_en_recherche vieillards aïeux anciens doyens
paroissiens fidèles laïcs baptisés confirmands communiants catéchumènes néophytes convertis
prêtres_âgés curés vicaires chapelains aumôniers abbés abbesses prieurs prieures supérieurs
novices_hésitants vocations_naissantes fondateurs bâtisseurs_d'églises sonneurs_de_cloches
""".split()
SAINTS += """
saint_Benoît-Joseph_Labre saint_Jean-Marie_Vianney sainte_Louise_de_Marillac saint_Jean_Eudes
saint_Louis-Marie_Grignion_de_Montfort sainte_Jeanne_de_Chantal sainte_Marie-Madeleine_Postel
saint_Pierre_Fourier saint_Jean-Baptiste_de_La_Salle sainte_Émilie saint_Gérard saint_Alphonse
saint_Clément saint_Jean_Damascène saint_Basile saint_Grégoire_de_Nazianze saint_Athanase
saint_Éphrem saint_Jean_Chrysostome sainte_Macrine sainte_Paule sainte_Mélanie sainte_Marcelle
saint_Martin_de_Tours saint_Germain_d'Auxerre sainte_Clotilde saint_Éloi saint_Ouen saint_Wandrille
saint_Philibert saint_Benoît_d'Aniane saint_Odon saint_Odilon saint_Hugues saint_Bernard_de_Menthon
saint_Roch saint_Yves saint_Fiacre saint_Médard saint_Gilles saint_Denis saint_Christophe
sainte_Marguerite sainte_Barbe sainte_Apolline sainte_Reine sainte_Colette sainte_Germaine
""".split()
ADJ_SPIRIT += """
quiet attentionné_et_doux affable aimable avenant bienveillant_et_juste charitable clairvoyant
compréhensif/compréhensive conciliant confiant_et_libre consciencieux déférent dévoué diligent
discipliné endurant enthousiaste équitable fiable franc_et_droit généreux_et_simple gracieux
honnête hospitalier/hospitalière indulgent_et_bon intègre juste laborieux lucide mesuré méticuleux
miséricordieux_et_doux modéré noble obligeant paisible_et_fort perspicace pieux/pieuse ponctuel/ponctuelle
posé pragmatique prévoyant probe prudent raisonnable réfléchi respectueux responsable rigoureux
scrupuleux sensible serviable soigneux solidaire studieux tempérant tolérant travailleur/travailleuse
valeureux vertueux vigilant volontaire
""".split()
V_SPIRIT += """
accueillir_pleinement:accueillez_pleinement:accueille_pleinement:accueillent_pleinement:accueilli_pleinement:accueille_pleinement
chercher_sans_cesse cultiver_patiemment demander_humblement désirer_ardemment garder_fidèlement
implorer_sans_relâche invoquer_souvent méditer_longuement prier_pour_obtenir savourer_lentement
raviver_chaque_matin respirer_profondément contempler_longuement célébrer_joyeusement
ouvrir_la_porte_à:ouvrez_la_porte_à:ouvre_la_porte_à:ouvrent_la_porte_à:ouvert_la_porte_à:ouvre_la_porte_à
faire_une_place_à:faites_une_place_à:fait_une_place_à:font_une_place_à:fait_une_place_à:fasse_une_place_à
laisser_entrer laisser_agir laisser_parler laisser_jaillir laisser_rayonner laisser_transparaître:laissez_transparaître:laisse_transparaître:laissent_transparaître:laissé_transparaître:laisse_transparaître
""".split()
V_PEOPLE += """
accompagner_jusqu'au_bout aimer_sans_mesure attendre_patiemment:attendez_patiemment:attend_patiemment:attendent_patiemment:attendu_patiemment:attende_patiemment
écouter_longuement encourager_sans_cesse visiter_à_l'hôpital inviter_à_votre_table prendre_par_la_main:prenez_par_la_main:prend_par_la_main:prennent_par_la_main:pris_par_la_main:prenne_par_la_main
porter_dans_la_prière confier_à_mon_cœur présenter_à_mon_Fils recommander_à_Dieu bénir_chaque_soir/2
""".split()
V_INTR += """
prier_en_famille prier_avec_le_cœur jeûner_le_vendredi veiller_avec_moi chanter_les_psaumes
marcher_en_présence_de_Dieu avancer_sans_crainte grandir_dans_la_foi/2 demeurer_dans_mon_amour
espérer_contre_toute_espérance louer_le_Seigneur remercier_pour_tout adorer_en_silence
""".split()
ADVERBS += """
joyeusement_et_simplement profondément_et_sincèrement avec_persévérance avec_délicatesse
sans_relâche sans_crainte sans_compter sans_murmurer sans_tarder sans_calcul de_tout_cœur
de_toute_votre_âme de_toutes_vos_forces à_genoux en_silence en_secret en_vérité en_esprit_et_en_vérité
jour_et_nuit matin_et_soir à_chaque_instant pas_à_pas peu_à_peu coûte_que_coûte
""".split()

VIRTUE_F += """
aspiration attente_confiante bonne_volonté bonne_humeur bonne_entente bonne_parole charité_active
foi_vivante foi_simple foi_d'enfant espérance_chrétienne espérance_tranquille joie_simple joie_secrète
joie_des_petits paix_du_soir paix_des_familles paix_des_nations prière_confiante prière_perpétuelle
prière_silencieuse prière_commune prière_spontanée louange_du_matin adoration_perpétuelle
action_de_grâce intercession_fidèle humilité_vraie sainteté_quotidienne simplicité_évangélique
lumière_de_Pâques lumière_de_Noël grâce_du_moment grâce_de_la_conversion grâce_de_l'unité
mémoire_du_cœur vigilance_fraternelle sobriété_joyeuse hospitalité_du_cœur patience_des_semeurs
persévérance_des_humbles fidélité_des_anciens sagesse_des_anciens sagesse_des_pauvres
générosité_des_pauvres liberté_des_enfants_de_Dieu dignité_de_l'homme beauté_de_la_création
""".split()
VIRTUE_M += """
amour_de_la_Croix amour_des_pauvres amour_du_prochain amour_de_l'Église amour_des_ennemis
pardon_des_offenses silence_du_cœur silence_de_la_nuit abandon_confiant courage_des_martyrs
respect_de_la_vie respect_de_la_création partage_du_pain service_des_pauvres sacrifice_du_soir
jeûne_au_pain_et_à_l'eau repentir_sincère don_de_la_vie zèle_apostolique recueillement_du_soir
discernement_des_esprits détachement_des_biens émerveillement_des_enfants dévouement_des_mères
réconfort_des_affligés soutien_fraternel espoir_des_pauvres bonheur_simple salut_des_âmes
calme_intérieur repos_en_Dieu équilibre_intérieur accueil_de_l'étranger engagement_fidèle
témoignage_de_vie dialogue_fraternel
""".split()
BAD_F += """
violence_des_mots violence_des_armes guerre_des_cœurs peur_du_lendemain peur_de_l'autre
tristesse_sans_espérance angoisse_de_la_mort solitude_des_villes rancune_tenace vanité_des_apparences
avarice_du_cœur envie_du_bien_d'autrui méchanceté_gratuite médisance_quotidienne division_des_familles
inquiétude_du_lendemain indifférence_aux_pauvres révolte_contre_Dieu soif_de_domination
course_à_l'argent tyrannie_des_écrans dictature_du_paraître culture_de_mort
""".split()
BAD_M += """
péché_d'orgueil mal_qui_divise mensonge_des_puissants doute_qui_paralyse désespoir_des_jeunes
bruit_du_monde vacarme_des_villes mépris_des_faibles jugement_téméraire scandale_des_divisions
vide_intérieur ennui_spirituel chagrin_stérile conflit_des_générations goût_du_pouvoir
esclavage_de_l'argent culte_de_soi culte_de_l'argent règne_de_l'argent
""".split()
PEOPLE += """
malades_du_cancer malades_en_fin_de_vie enfants_abandonnés enfants_soldats jeunes_drogués
familles_séparées femmes_battues hommes_sans_travail peuples_affamés pays_en_guerre
paroisses_sans_prêtre villages_abandonnés communautés_persécutées chrétiens_d'Orient
pèlerins_de_cette_année enfants_de_la_paroisse prêtres_fatigués religieuses_cloîtrées
missionnaires_au_loin marins_en_mer mineurs_au_fond_des_puits paysans_ruinés artisans_sans_ouvrage
""".split()
THING_M += """
sac_à_dos panier_du_marché repas_de_fête repas_des_pauvres pain_quotidien pain_de_la_semaine
vin_des_noces feu_de_bois feu_de_la_cheminée chapeau manteau_d'hiver soulier sabot bâton_de_pèlerin
carnet agenda calendrier journal courrier message colis cadeau présent jouet ballon
instrument violon piano orgue tambour clairon harmonium accordéon cor hautbois
""".split()
THING_F += """
table_du_dimanche table_de_fête maison_de_famille lampe_du_soir bougie_de_l'Avent couronne_de_l'Avent
crèche étoile_de_Noël cloche_du_village montre valise malle armoire commode étagère
chaise chaise_longue fenêtre porte clef_de_la_maison boîte_aux_lettres lettre carte photographie
guitare flûte harpe_ancienne cithare trompette cornemuse vielle mandoline
""".split()

V_SPIRIT += """
abriter_précieusement accepter acclimater accorder acquérir:acquérez:acquiert:acquièrent:acquis:acquière
adopter affiner_encore agréer ajuster alléger amplifier apprivoiser approuver arborer attester
aviver bichonner cajoler_doucement canaliser capter captiver caresser_du_regard certifier
chouchouter clarifier colorer combler concentrer confesser confirmer consoler contempler_encore
convoiter_saintement couronner couver décorer dégager déguster déployer dévoiler dorer
dresser égayer électriser émailler embaumer emplir/2 encadrer endosser engendrer enjoliver
ennoblir/2 ensoleiller entourer envelopper épouser équilibrer escorter estimer étoffer étreindre:étreignez:étreint:étreignent:étreint:étreigne
évoquer exhaler exposer exprimer extraire:extrayez:extrait:extraient:extrait:extraie fleurer fortifier_encore
fructifier garantir/2 gonfler gratifier harmoniser héberger hisser idéaliser illustrer imprégner
inaugurer insuffler intensifier irradier jalonner libérer lustrer magnifier_encore marier mériter
mesurer modeler moduler nuancer ombrager orchestrer pavoiser peupler photographier planter
pacifier pavoiser_joyeusement présenter protéger_encore raconter rajeunir/2 raviver_encore
recommencer réconcilier récupérer redresser refléter_encore régénérer rehausser rénover
replanter respecter restaurer retremper réunifier revigorer revitaliser sauvegarder_encore
scruter seconder semer_encore signaler simplifier solidifier soulager stimuler sublimer
sustenter tempérer tonifier transfigurer transformer transporter traverser unifier valoriser
vénérer vivifier
""".split()
V_PEOPLE += """
abreuver accoster aborder adopter agréer aguerrir/2 amadouer amuser apaiser_doucement apprivoiser
attirer avertir/2 baptiser bénir_encore/2 blottir/2 border câliner_encore catéchiser chapeauter
charmer chouchouter convaincre:convainquez:convainc:convainquent:convaincu:convainque convier
cuisiner_pour dédommager défendre_toujours:défendez_toujours:défend_toujours:défendent_toujours:défendu_toujours:défende_toujours
dépanner désarmer désennuyer dorloter_encore écouter_encore émanciper embaucher émerveiller
enseigner entourer envoyer:envoyez:envoie:envoient:envoyé:envoie épauler_encore équiper escorter
évangéliser exaucer fortifier fréquenter hospitaliser initier inviter libérer loger nourrir_encore/2
parrainer patronner pacifier pleurer préserver ramener rapatrier ravitailler recevoir:recevez:reçoit:reçoivent:reçu:reçoive
réconcilier reloger remettre_debout:remettez_debout:remet_debout:remettent_debout:remis_debout:remette_debout
rencontrer requinquer restaurer retrouver revêtir:revêtez:revêt:revêtent:revêtu:revête
soulager tranquilliser veiller_sur_eux visiter_encore
""".split()
V_BAD += """
abandonner_enfin abjurer abolir/2 amputer bâillonner balayer boycotter briser_enfin
congédier décapiter décourager dégonfler démanteler démentir:démentez:dément:démentent:démenti:démente
démystifier désavouer désarmer désavouer_publiquement discréditer dissiper dissoudre:dissolvez:dissout:dissolvent:dissous:dissolve
écraser effacer élaguer éliminer émonder enterrer évacuer éventer exclure:excluez:exclut:excluent:exclu:exclue
faucher freiner gommer ignorer jeter_au_loin museler neutraliser oublier proscrire:proscrivez:proscrit:proscrivent:proscrit:proscrive
raboter raturer réfuter refouler rembarrer réprimer répudier saper semoncer stopper supprimer taire:taisez:tait:taisent:tu:taise
terrasser tronquer vaincre_enfin:vainquez_enfin:vainc_enfin:vainquent_enfin:vaincu_enfin:vainque_enfin
""".split()
SAINTS += """
saint_Aubin saint_Austremoine saint_Amand saint_Arnoul saint_Aignan saint_Avit saint_Brice
saint_Calais saint_Clair saint_Claude saint_Corentin saint_Cyr saint_Didier saint_Donatien
saint_Éloi_de_Noyon saint_Eutrope saint_Exupère saint_Ferréol saint_Firmin saint_Florent
saint_Fulcran saint_Genès saint_Gervais saint_Guénolé saint_Hervé saint_Jouin saint_Julien
saint_Just saint_Léger saint_Léonard saint_Lô saint_Loup saint_Malo saint_Mamert saint_Maurice
saint_Maxime saint_Mesmin saint_Paterne saint_Privat saint_Quentin saint_Riquier saint_Samson
saint_Sernin saint_Sever saint_Sulpice saint_Symphorien saint_Thibaut saint_Tudal saint_Ursin
saint_Valéry saint_Vaast saint_Vivien saint_Yrieix sainte_Aure sainte_Bathilde sainte_Enimie
sainte_Fare sainte_Gertrude sainte_Opportune sainte_Pélagie sainte_Rictrude sainte_Sabine
sainte_Salaberge sainte_Thècle sainte_Victoire sainte_Waudru
""".split()
VIRTUE_F += """
abstinence acceptation adhésion affinité agilité ambition_sainte aménité_souriante aptitude
bravoure_tranquille carrure cohésion convivialité crédibilité curiosité_saine déférence_filiale
délicatesse_attentive détermination dextérité efficacité élégance éloquence émulation empathie
estime_mutuelle excellence exemplarité fiabilité fluidité franchise_joyeuse gaîté
habileté hardiesse_sainte inventivité joliesse lenteur_sainte loyauté_parfaite maîtrise
maturité minutie motivation neutralité objectivité opiniâtreté originalité patience_active
polyvalence ponctualité popularité pugnacité rapidité réactivité régularité résistance
retenue_pudique robustesse ruse_innocente sensibilité singularité sociabilité solidité
souplesse_d'esprit spiritualité stabilité ténacité tolérance vélocité vigueur virtuosité volonté_ferme
""".split()

# Scenes of the Gospel and figures of the Scriptures.
SCENES = """
à_Bethléem à_Nazareth à_Cana au_Calvaire au_Golgotha à_Emmaüs au_Cénacle à_Béthanie
au_désert au_Jourdain sur_le_lac_de_Tibériade sur_la_montagne au_jardin_des_Oliviers à_Jérusalem
au_Temple à_Capharnaüm à_Naïm à_Jéricho à_Sychar au_puits_de_Jacob sur_le_mont_Thabor
à_Gethsémani au_tombeau_vide sur_la_route_de_Damas à_Césarée à_Antioche à_Éphèse
""".split()
FIGURES = """
Abraham Moïse David Élie Isaïe Jérémie Samuel Ruth Esther Judith Noé Jacob Joseph_d'Égypte Daniel
Jonas Job Tobie Anne_et_Joachim Élisabeth Zacharie Jean-Baptiste Siméon_et_Anne Marthe_et_Marie
Lazare Zachée Bartimée Nicodème Marie-Madeleine la_Samaritaine le_centurion le_bon_larron
les_bergers les_mages le_fils_prodigue le_bon_Samaritain la_veuve_de_Naïm les_disciples_d'Emmaüs
Pierre Jean André Jacques Thomas Matthieu Paul Étienne Timothée Barnabé Lydie Priscille
""".split()

MASS_NOUNS = {"intérieur", "quotidien", "avenir", "passé", "présent", "sommeil", "labeur", "vie", "enfance",
              "vieillesse", "jeunesse", "solitude", "fatigue", "intelligence", "mémoire", "conscience",
              "volonté", "joie", "souffle", "silence", "repos", "réveil", "travail"}
ASPIRATED = {"haine", "hêtre", "hameau", "hâte", "héros", "honte", "hauteur", "hasard", "haie", "harpe"}


# ---------------------------------------------------------------------------------------------
# Grammar: words, agreement, noun phrases and the sentence templates.
# ---------------------------------------------------------------------------------------------
VOWELS = set("aeiouàâäéèêëîïôöûùüœæAEIOUÀÂÉÈÊÎÔÛŒ")


def spaced(s):
    return s.replace("_", " ")


def starts_with_vowel(word):
    """Whether an article or "de" before word is elided (l', d')."""
    w = word.lower()
    if w[:1] in VOWELS:
        return True
    return w[:1] == "h" and w.split(" ")[0].strip("*") not in ASPIRATED


class Noun:
    def __init__(self, spec, gender):
        self.aspirated = spec.startswith("*")
        spec = spec.lstrip("*")
        word, _, plural = spec.partition("/")
        self.word, self.gender = spaced(word), gender
        self.plural = spaced(plural) if plural else noun_plural(self.word)
        if self.aspirated:
            ASPIRATED.add(self.word)

    def form(self, number):
        return self.plural if number == "pl" else self.word


def noun_plural(word):
    head, sep, rest = word.partition(" ")
    if "-" in head and not sep:  # compounds such as arc-en-ciel carry their plural explicitly
        return head
    if rest and not re.match(r"(de|du|des|à|au|aux|d')\b", rest):  # vallées fertiles
        rest = " ".join(noun_plural(w) for w in rest.split())
    if head[-1] in "sxz":
        p = head
    elif head.endswith("al") and head not in ("festival", "bal", "carnaval"):
        p = head[:-2] + "aux"
    elif head.endswith(("eau", "au", "eu")) or head in ("bijou", "caillou", "genou", "hibou"):
        p = head + "x"
    else:
        p = head + "s"
    return p + sep + rest


def nouns(specs, gender):
    return [Noun(s, gender) for s in specs]


def interleave(a, b):
    """Merge two ranked lists, keeping each one's order (so ranks stay comparable)."""
    out = []
    for i in range(max(len(a), len(b))):
        out += ([a[i]] if i < len(a) else []) + ([b[i]] if i < len(b) else [])
    return out


class Adjective:
    def __init__(self, spec):
        masc, _, fem = spec.partition("/")
        self.masc = spaced(masc)
        self.fem = spaced(fem) if fem else adjective_feminine(self.masc)

    def agree(self, gender, number):
        head, sep, rest = (self.fem if gender == "f" else self.masc).partition(" ")
        if number == "pl":
            if gender == "f" or head[-1] in "sx":
                head += "" if head[-1] in "sx" else "s"
            elif head.endswith("al"):
                head = head[:-2] + "aux"
            elif head.endswith("eau"):
                head += "x"
            else:
                head += "s"
        return head + sep + rest


def adjective_feminine(masc):
    head, sep, rest = masc.partition(" ")
    for end, fem in (("eux", "euse"), ("if", "ive"), ("el", "elle"), ("en", "enne"), ("on", "onne"),
                     ("er", "ère"), ("et", "ète"), ("eil", "eille")):
        if head.endswith(end):
            return head[: -len(end)] + fem + sep + rest
    return (head if head.endswith("e") else head + "e") + sep + rest


DOUBLING = {"appeler", "rappeler", "renouveler", "étinceler", "ruisseler", "jeter", "rejeter", "épousseter",
            "feuilleter"}


class Verb:
    """inf, imp (2nd plural imperative), s3, p3, pp, subj (3rd singular), s1 or None."""

    def __init__(self, spec):
        self.prep = ""
        if "+à" in spec:
            spec = spec.replace("+à", "")
            self.prep = "à"
        if ":" in spec:
            parts = [spaced(p) for p in spec.split(":")]
            self.inf, self.imp, self.s3, self.p3, self.pp, self.subj = parts
            self.s1 = None
            return
        second = spec.endswith("/2")
        spec = spaced(spec.removesuffix("/2"))
        head, sep, rest = spec.partition(" ")
        tail = sep + rest
        self.inf = spec
        stem = head[:-2]
        if second:
            self.imp, self.s3, self.p3 = stem + "issez" + tail, stem + "it" + tail, stem + "issent" + tail
            self.pp, self.subj, self.s1 = stem + "i" + tail, stem + "isse" + tail, stem + "is" + tail
            return
        grave = stem
        m = re.search(r"([eé])([^aeiouyéèêàâîôûœ]+)$", stem)
        if head in DOUBLING:  # appelle, jette
            grave = stem + stem[-1]
        elif m and (m.group(1) == "é" or len(m.group(2)) == 1):  # espère, lève
            grave = stem[: m.start()] + "è" + stem[m.start() + 1:]
        if stem.endswith("y") and not stem.endswith("ey"):
            grave = stem[:-1] + "i"
        self.imp = stem + "ez" + tail
        self.s3 = self.s1 = self.subj = grave + "e" + tail
        self.p3 = grave + "ent" + tail
        self.pp = stem + "é" + tail


def verbs(specs):
    return [Verb(s) for s in specs]


def zipf(items, s=0.65):
    """The items with their cumulative Zipf weights, for rng.choices."""
    weights = [1 / (i + 2) ** s for i in range(len(items))]
    return (items, list(itertools.accumulate(weights)))


class Lexicon:
    def __init__(self):
        self.virtue = zipf(interleave(nouns(VIRTUE_F, "f"), nouns(VIRTUE_M, "m")))
        self.bad = zipf(interleave(nouns(BAD_F, "f"), nouns(BAD_M, "m")))
        self.people = zipf([spaced(p) for p in PEOPLE])
        self.place = zipf(interleave(nouns(PLACE_F, "f"), nouns(PLACE_M, "m")), 0.75)
        self.nature = zipf(interleave(nouns(NATURE_F, "f"), nouns(NATURE_M, "m")), 0.7)
        self.inner = zipf(interleave(nouns(INNER_M, "m"), nouns(INNER_F, "f")))
        countable = [n for n in self.inner[0] if n.word not in MASS_NOUNS]
        self.inner_pl = zipf(countable)
        self.adj_bad = zipf([Adjective(a) for a in ADJ_BAD])
        self.avec = zipf(AVEC)
        self.like = zipf([spaced(x) for x in LIKE])
        self.v_feed = zipf(verbs(V_FEED))
        self.things = zipf(interleave(nouns(THING_M, "m"), nouns(THING_F, "f")), 0.7)
        self.v_thing = zipf(verbs(V_THING))
        self.lands = zipf([spaced(x) for x in LANDS], 0.7)
        self.adverbs = zipf([spaced(a) for a in ADVERBS])
        self.scenes = zipf([spaced(x) for x in SCENES], 0.7)
        self.figures = zipf([spaced(x) for x in FIGURES], 0.7)
        self.image = zipf(interleave(nouns(IMAGE_F, "f"), nouns(IMAGE_M, "m")))
        self.roles = zipf([spaced(r) for r in ROLES])
        self.adj_spirit = zipf([Adjective(a) for a in ADJ_SPIRIT])
        self.adj_world = zipf([Adjective(a) for a in ADJ_WORLD], 0.7)
        self.devotions = zipf([spaced(d) for d in DEVOTIONS])
        self.objects = zipf([spaced(o) for o in OBJECTS])
        self.god = zipf([spaced(g) for g in GOD])
        self.saints = zipf([spaced(s) for s in SAINTS], 0.8)
        self.saint_way = zipf([spaced(s) for s in SAINT_WAY])
        self.v_spirit = zipf(verbs(V_SPIRIT))
        self.v_people = zipf(verbs(V_PEOPLE))
        self.v_intr = zipf(verbs(V_INTR))
        self.v_self = zipf([[spaced(x) for x in v.split(":")] for v in V_SELF])
        self.v_bad = zipf(verbs(V_BAD))
        self.satan = zipf([spaced(v) for v in SATAN_DOES])
        self.invite = zipf([spaced(v) for v in INVITE])
        self.times = zipf(TIMES)
        self.means = zipf([spaced(m) for m in MEANS])
        self.nature_do = zipf(NATURE_DO)
        self.addresses = zipf([spaced(a) for a in ADDRESSES])
        self.proper = {"Dieu", "Jésus", "Marie", "Satan", "Noël", "Pâques", "Europe"}


LEX = None  # built once by build()


def pick(rng, table):
    items, cum = table
    return rng.choices(items, cum_weights=cum)[0]


ARTICLES = {  # (det, gender, number) -> form; "V" marks the form used before a vowel
    ("def", "m", "sg"): "le", ("def", "f", "sg"): "la", ("def", "m", "V"): "l'", ("def", "f", "V"): "l'",
    ("indef", "m", "sg"): "un", ("indef", "f", "sg"): "une",
    ("votre", "m", "sg"): "votre", ("votre", "f", "sg"): "votre",
    ("mon", "m", "sg"): "mon", ("mon", "f", "sg"): "ma", ("mon", "f", "V"): "mon",
    ("ce", "m", "sg"): "ce", ("ce", "f", "sg"): "cette", ("ce", "m", "V"): "cet",
    ("chaque", "m", "sg"): "chaque", ("chaque", "f", "sg"): "chaque",
}
PLURAL_DET = {"def": "les", "indef": "des", "votre": "vos", "mon": "mes", "ce": "ces"}


def determiner(det, gender, number, next_word, prep=""):
    """The article or possessive before next_word, contracted with prep (à, de) where French does."""
    if det == "none":
        return prep
    if number == "pl":
        d = PLURAL_DET[det]
        if prep == "à" and d == "les":
            return "aux"
        if prep == "de" and d in ("les", "des"):
            return "des" if d == "les" else "de"
    else:
        d = ARTICLES.get((det, gender, "V")) if starts_with_vowel(next_word) else None
        d = d or ARTICLES[(det, gender, "sg")]
        if prep == "à" and d == "le":
            return "au"
        if prep == "de" and d == "le":
            return "du"
    return (prep + " " + d) if prep else d


class Phrase:
    def __init__(self, text, gender="m", number="sg"):
        self.text, self.gender, self.number = text, gender, number

    def __str__(self):
        return self.text


def np(rng, table, det="def", number="sg", prep="", adj=0.0, adjs=None, comp=0.0, comp_table=None):
    """A noun phrase from table: determiner, noun, maybe an adjective and a "de" complement."""
    if table is LEX.inner and number == "pl":
        table = LEX.inner_pl
    if table is LEX.bad and adjs is None:
        adjs = LEX.adj_bad
    noun = pick(rng, table)
    word = noun.form(number)
    parts = [word]
    if adj and rng.random() < adj:
        parts.append(pick(rng, adjs or LEX.adj_spirit).agree(noun.gender, number))
    if comp and rng.random() < comp:
        parts.append(np(rng, comp_table or LEX.virtue, "def", prep="de").text)
    d = determiner(det, noun.gender, number, word, prep)
    text = (d + ("" if d.endswith("'") else " ") if d else "") + " ".join(parts)
    return Phrase(text, noun.gender, number)


def people(rng, prep=""):
    p = pick(rng, LEX.people)
    lead = {"": "les ", "à": "aux ", "de": "des "}[prep]
    return lead + p


def comp(rng, p=0.5):
    """An adverbial complement, or nothing."""
    if rng.random() > p:
        return ""
    r = rng.randrange(14)
    if r >= 12:
        return " " + pick(rng, LEX.adverbs)
    if r < 3:
        return " dans " + np(rng, LEX.place, "votre", rng.choice(["sg", "pl"])).text
    if r == 3:
        return " chaque " + pick(rng, LEX.times)
    if r == 4:
        return " avec " + pick(rng, LEX.avec)
    if r == 5:
        return " au milieu " + np(rng, LEX.bad, "def", prep="de").text
    if r == 6:
        return " pour " + people(rng)
    if r == 7:
        return f" comme {np(rng, LEX.nature, 'def', adj=0.3, adjs=LEX.adj_world)} {pick(rng, LEX.like)}"
    if r == 8:
        return " par " + pick(rng, LEX.means)
    if r == 9:
        return " jusque dans " + np(rng, LEX.inner, "votre", rng.choice(["sg", "pl"])).text
    if r == 10:
        return " en " + rng.choice(["ce temps de ", "ces jours de ", "cette période de "]) + pick(rng, LEX.virtue).word
    return ", " + rng.choice(["petits enfants", "mes enfants", "chers enfants", "mes petits"])


def good(rng, det="def", prep="", adj=0.45, number="sg"):
    return np(rng, LEX.virtue, det, number, prep, adj=adj, comp=0.12, comp_table=LEX.inner)


def verb_obj(rng, verb_table, obj):
    v = pick(rng, verb_table)
    return v, obj(v)


def elide(s):
    """de, que, ne, je, le, la... drop their vowel before a vowel or a mute h."""
    def one(m):
        word = m.group(2)
        if not starts_with_vowel(word):
            return m.group(0)
        return m.group(1)[:-1] + "'" + word
    s = re.sub(r"(?<![\w'-])(de|que|ne|je|me|te|se|le|la|lorsque|puisque|jusque) (\w+)", one, s)
    s = re.sub(r"(?<![\w'-])([Dd]e|[Qq]ue|[Nn]e|[Jj]e|[Ll]e|[Ll]a|[Jj]usque) (\w+)", one, s)
    return re.sub(r"(?<![\w'-])([Ss])i (ils?)\b", r"\1'\2", s)


def sentence(body, end="."):
    body = re.sub(r"\s+", " ", body).strip()
    for a, b in (("de le", "du"), ("de les", "des"), ("à le", "au"), ("à les", "aux")):  # article contractions
        body = re.sub(rf"(?<![\w'-]){a}(?= )", b, body)
    body = elide(body)
    return body[:1].upper() + body[1:] + (" " + end if end in "!?" else end)


def lower_first(s):
    first = re.match(r"[\w-]+", s).group(0)
    return s if first in LEX.proper else s[:1].lower() + s[1:]


# ---------------------------------------------------------------------------------------------
# Sentence templates. Each takes the random generator and the message's context (year, month)
# and returns one finished sentence.
# ---------------------------------------------------------------------------------------------

def era_of(year):
    for first, last, things, clauses in ERAS:
        if first <= year <= last:
            return [spaced(t) for t in things.split("|")], [spaced(c) for c in clauses.split("|")]
    raise ValueError(year)


def season(rng, month):
    return spaced(rng.choice(SEASONS[month].split("|")))


def action(rng):
    """What the listeners are invited to do, starting with an infinitive."""
    r = rng.randrange(10)
    if r < 3:
        v = pick(rng, LEX.v_spirit)
        return f"{v.inf} {good(rng).text}"
    if r == 3:
        v = pick(rng, LEX.v_people)
        return f"{v.inf} {people(rng, v.prep)}"
    if r == 4:
        inf, _ = pick(rng, LEX.v_self)
        return "vous " + inf
    if r == 5:
        v = pick(rng, LEX.v_intr)
        return f"{v.inf}{comp(rng, 0.8)}"
    if r == 6:
        return f"être des {pick(rng, LEX.roles)} de {pick(rng, LEX.virtue).word}"
    if r == 7:
        return "renoncer " + np(rng, LEX.bad, "def", prep="à", adj=0.2).text
    if r == 8:
        v = pick(rng, LEX.v_bad)
        return f"{v.inf} {np(rng, LEX.bad, rng.choice(['def', 'votre']), adj=0.25).text}"
    return f"prier {pick(rng, LEX.devotions)}" if rng.random() < 0.5 else f"prier pour {people(rng)}"


def t_invite(rng, ctx):
    lead = rng.choice(["Aujourd'hui", "Aujourd'hui encore,", "Aujourd'hui", "En ce temps de grâce,",
                       "De nouveau,", "Une fois encore,", "En ce jour,", "Avec amour,", "Comme une mère,",
                       "", "", "Ce soir,", "Plus que jamais,", "Avec une joie particulière,"])
    verb = pick(rng, LEX.invite)
    if "encore" in lead:
        verb = verb.replace(" encore", "")
    return sentence(f"{lead} je vous {verb} à {action(rng)}{comp(rng, 0.45)}")


def t_imperative(rng, ctx):
    r = rng.randrange(5)
    if r < 2:
        v = pick(rng, LEX.v_spirit)
        return sentence(f"{v.imp} {good(rng, rng.choice(['def', 'def', 'votre'])).text}{comp(rng)}")
    if r == 2:
        v = pick(rng, LEX.v_people)
        return sentence(f"{v.imp} {people(rng, v.prep)}{comp(rng, 0.6)}")
    if r == 3:
        v = pick(rng, LEX.v_bad)
        return sentence(f"{v.imp} {np(rng, LEX.bad, rng.choice(['def', 'votre']), adj=0.2).text}{comp(rng, 0.4)}")
    v = pick(rng, LEX.v_feed)
    return sentence(f"ne {v.imp} pas {np(rng, LEX.bad, 'def', adj=0.2).text}{comp(rng, 0.4)}")


def t_pray_for(rng, ctx):
    r = rng.randrange(5)
    if r == 0:
        where = rng.choice(['dans vos cœurs', 'dans vos familles', 'entre les peuples', pick(rng, LEX.lands), pick(rng, LEX.lands)])
        return sentence(f"priez pour {good(rng, adj=0.2).text} {where}")
    if r == 1:
        v = pick(rng, LEX.v_intr)
        return sentence(f"priez pour {people(rng)}, qui {v.p3.replace('pardonnent', 'attendent')}{comp(rng, 0.6)}"
                        .replace("qui croient", "qui ne croient pas"))
    if r == 2:
        v = pick(rng, LEX.v_spirit)
        return sentence(f"priez pour {people(rng)}, afin qu'ils puissent {v.inf} {good(rng).text}")
    if r == 3:
        return sentence(f"priez {rng.choice(['beaucoup', 'davantage', 'chaque jour', 'sans cesse', 'avec moi', 'ensemble'])} pour "
                        f"{np(rng, LEX.virtue, 'def', prep='', adj=0.1).text} {people(rng, 'de')}")
    return sentence(f"je vous invite à prier {pick(rng, LEX.devotions)} pour {people(rng)}{comp(rng, 0.3)}")


def t_wish(rng, ctx):
    r = rng.randrange(4)
    subj = np(rng, LEX.inner, "votre", rng.choice(["sg", "pl"]), adj=0.15)
    if r == 0:
        a, b = (pick(rng, LEX.adj_spirit).agree(subj.gender, subj.number) for _ in range(2))
        be = "soient" if subj.number == "pl" else "soit"
        return sentence(f"que {subj} {be} {a}{'' if a == b else ' et ' + b}{comp(rng, 0.4)}")
    if r == 1:
        img = np(rng, LEX.image, "indef", adj=0.3, adjs=LEX.adj_spirit)
        become = "deviennent" if subj.number == "pl" else "devienne"
        if subj.number == "pl":
            img = np(rng, LEX.image, "indef", "pl", adj=0.3)
        return sentence(f"que {subj} {become} {img} de {pick(rng, LEX.virtue).word}{comp(rng, 0.3)}")
    if r == 2:
        v = pick(rng, LEX.v_spirit)
        return sentence(f"que {good(rng, adj=0.3).text} {v.subj} {subj}")
    return sentence(f"que {pick(rng, LEX.god)} vous {pick(rng, LEX.v_people).subj}{comp(rng, 0.7)}")


def t_is(rng, ctx):
    subj = np(rng, LEX.virtue, "def", adj=0.2) if rng.random() < 0.7 else Phrase(pick(rng, LEX.means))
    img = np(rng, LEX.image, "indef", adj=0.25)
    what = rng.choice([" de " + pick(rng, LEX.virtue).word, " pour " + people(rng),
                       " pour vos familles", " dans les ténèbres de ce monde", "", " contre " + np(rng, LEX.bad, "def").text,
                       " vers " + good(rng, adj=0).text])
    return sentence(f"{subj} est {img}{what}{comp(rng, 0.3)}")


def t_god(rng, ctx):
    g = pick(rng, LEX.god)
    r = rng.randrange(4)
    if r == 0:
        v = pick(rng, LEX.v_spirit)
        return sentence(f"{g} {v.s3} {good(rng, 'votre').text}{comp(rng, 0.5)}")
    if r == 1:
        v = pick(rng, LEX.v_people)
        return sentence(f"{g} {v.s3} {people(rng, v.prep)}{comp(rng, 0.5)}")
    if r == 2:
        v = pick(rng, LEX.v_people)
        return sentence(f"{g} vous {v.s3}{comp(rng, 0.8)}".replace("vous pardonne à", "vous pardonne")
                        .replace("vous obéit", "vous attend").replace("vous sourit à", "vous sourit"))
    return sentence(f"{g} désire {v_inf_obj(rng)}")


def v_inf_obj(rng):
    v = pick(rng, LEX.v_spirit)
    return f"{v.inf} {np(rng, LEX.inner, 'votre', rng.choice(['sg', 'pl'])).text}" if rng.random() < 0.4 \
        else f"vous {pick(rng, LEX.v_people).inf.replace('pardonner', 'sauver').replace('obéir', 'guider').replace('sourire', 'consoler')}{comp(rng, 0.6)}"


def t_mother(rng, ctx):
    r = rng.randrange(6)
    if r == 0:
        v = pick(rng, LEX.v_people)
        while v.s1 is None or v.prep:
            v = pick(rng, LEX.v_people)
        return sentence(f"je vous {v.s1}{comp(rng, 0.85)}")
    if r == 1:
        return sentence(f"je suis avec vous{comp(rng, 0.9)}" + rng.choice(["", " et je vous bénis", " et je prie pour vous", " et je vous garde"]))
    if r == 2:
        return sentence(f"j'intercède pour {people(rng)} auprès de mon Fils{comp(rng, 0.3)}")
    if r == 3:
        return sentence(f"je désire {rng.choice(['vous conduire à', 'vous apprendre', 'vous donner', 'partager avec vous'])} "
                        f"{good(rng, prep='', adj=0.3).text}".replace("conduire à le", "conduire au").replace("conduire à les", "conduire aux"))
    if r == 4:
        return sentence(f"je vous porte tous dans mon cœur{comp(rng, 0.7)}")
    return sentence(f"je vois {np(rng, LEX.bad, 'votre', adj=0.2).text} et je {rng.choice(['prie', 'pleure', 'intercède', 'veille'])} avec vous")


def t_simile(rng, ctx):
    nat = np(rng, LEX.nature, "def", adj=0.4, adjs=LEX.adj_world)
    obj = np(rng, LEX.nature, "def", rng.choice(["sg", "pl"]), adj=0.3, adjs=LEX.adj_world)
    subj = np(rng, LEX.virtue, "def", adj=0.2) if rng.random() < 0.6 else Phrase(pick(rng, LEX.means))
    inner = np(rng, LEX.inner, "votre", rng.choice(["sg", "pl"]))
    return sentence(f"comme {nat} {pick(rng, LEX.nature_do)} {obj}, ainsi {subj} {pick(rng, LEX.nature_do)} {inner}")


def t_season(rng, ctx):
    inner = rng.choice([t_imperative, t_invite, t_mother])(rng, ctx)
    when = season(rng, ctx["month"])
    lead = rng.choice(["En", "Pendant", "Durant"]) if when.startswith("ce") else "Pour"
    return sentence(f"{lead} {when}, {lower_first(inner[:-1])}", inner[-1])


def t_era(rng, ctx):
    things, clauses = era_of(ctx["year"])
    r = rng.randrange(4)
    if r == 0:
        return sentence(f"priez {rng.choice(['pour', 'avec moi pour', 'chaque jour pour', 'beaucoup pour'])} {rng.choice(things)}{comp(rng, 0.3)}")
    if r == 1:
        inner = t_imperative(rng, ctx)
        return sentence(f"en ces temps où {rng.choice(clauses)}, {lower_first(inner[:-1])}", inner[-1])
    if r == 2:
        return sentence(f"je sais que {rng.choice(clauses)} ; {lower_first(t_god(rng, ctx))[:-1]}")
    return sentence(f"je porte dans mon cœur {rng.choice(things)}, et je vous invite à {action(rng)}")


def t_saint(rng, ctx):
    s = pick(rng, LEX.saints)
    r = rng.randrange(4)
    if r == 0:
        return sentence(f"que {s} vous apprenne à {pick(rng, LEX.saint_way)}")
    if r == 1:
        return sentence(f"prenez exemple sur {s}, qui a su {action(rng)}")
    if r == 2:
        return sentence(f"confiez à {s} {np(rng, LEX.inner, 'votre', 'pl').text}{comp(rng, 0.3)}")
    return sentence(f"comme {s}, {rng.choice(['apprenez à', 'sachez', 'osez', 'cherchez à', 'essayez de'])} {pick(rng, LEX.saint_way)}")


def t_home(rng, ctx):
    place = np(rng, LEX.place, "votre", "pl")
    r = rng.randrange(3)
    if r == 0:
        inner = t_imperative(rng, ctx)
        return sentence(f"dans {place}, {lower_first(inner[:-1])}", inner[-1])
    if r == 1:
        img = np(rng, LEX.image, "indef", "pl")
        return sentence(f"que {place} deviennent des {img.text.split(' ', 1)[1]} de {pick(rng, LEX.virtue).word}")
    return sentence(f"offrez à Dieu {np(rng, LEX.inner, 'votre', rng.choice(['sg', 'pl'])).text} et le travail de vos mains{comp(rng, 0.3)}")


def t_devotion(rng, ctx):
    r = rng.randrange(4)
    if r == 0:
        return sentence(f"placez {pick(rng, LEX.objects)} à un endroit visible de {np(rng, LEX.place, 'votre').text}")
    if r == 1:
        return sentence(f"priez {pick(rng, LEX.devotions)} {rng.choice(['en famille', 'chaque jour', 'avec le cœur', 'ensemble', 'lentement', 'dans le silence', 'avec confiance'])}{comp(rng, 0.4)}")
    if r == 2:
        return sentence(f"que {pick(rng, LEX.devotions)} soit pour vous {np(rng, LEX.image, 'indef', adj=0.3).text} de {pick(rng, LEX.virtue).word}")
    return sentence(f"méditez les mystères du rosaire, et {lower_first(t_imperative(rng, ctx))[:-1]}")


def t_question(rng, ctx):
    r = rng.randrange(3)
    if r == 0:
        return sentence(f"combien de fois vous ai-je invités à {action(rng)}", "?")
    if r == 1:
        return sentence(f"pourquoi cherchez-vous {good(rng, adj=0.2).text} loin de Dieu", "?")
    return sentence(f"que cherchez-vous dans {np(rng, LEX.bad, 'def', adj=0.2).text}", "?")


def t_fear(rng, ctx):
    r = rng.randrange(4)
    if r == 0:
        return sentence(f"ne craignez pas {np(rng, LEX.bad, 'def', adj=0.2).text}{comp(rng, 0.3)}")
    if r == 1:
        return sentence(f"ne laissez pas Satan vous {pick(rng, LEX.satan).replace('semer le doute dans', 'voler')} {good(rng, adj=0.2).text}")
    if r == 2:
        return sentence(f"Satan veut {pick(rng, LEX.satan)} {np(rng, LEX.inner, 'votre', rng.choice(['sg', 'pl'])).text}, "
                        f"c'est pourquoi je vous invite à {action(rng)}")
    return sentence(f"n'ayez pas peur {np(rng, LEX.virtue, 'def', prep='de', adj=0.2).text}")


def t_nature(rng, ctx):
    n = np(rng, LEX.nature, "def", rng.choice(["sg", "pl"]), adj=0.4, adjs=LEX.adj_world)
    r = rng.randrange(3)
    if r == 0:
        return sentence(f"contemplez {n} et louez le Créateur{comp(rng, 0.3)}")
    if r == 1:
        remind = "rappellent" if n.number == "pl" else "rappelle"
        return sentence(f"que {n} vous {remind} {good(rng, adj=0.2).text} de Dieu")
    return sentence(f"dans {n}, reconnaissez {good(rng, adj=0.2).text} du Créateur")


def t_time(rng, ctx):
    t = pick(rng, LEX.times)
    return sentence(f"que chaque {t} soit pour vous {rng.choice(['un temps', 'une occasion', 'un moment', 'une école', 'un chemin'])} "
                    f"de {pick(rng, LEX.virtue).word}{comp(rng, 0.3)}")


def t_short(rng, ctx):
    a, b = pick(rng, LEX.v_intr), pick(rng, LEX.v_intr)
    r = rng.randrange(4)
    if r == 0:
        return sentence(f"{a.imp}, {a.imp}, {a.imp}", "!")
    if r == 1:
        return sentence(f"{a.imp} et {b.imp}" if a is not b else a.imp, "!" if rng.random() < 0.5 else ".")
    if r == 2:
        return sentence(f"{a.imp} {rng.choice(['avec le cœur', 'sans cesse', 'avec joie', 'dans le silence', 'avec moi', 'toujours', 'en famille'])}", "!")
    _, imp = pick(rng, LEX.v_self)
    return sentence(imp, "!")


def t_things(rng, ctx):
    thing = np(rng, LEX.things, rng.choice(["votre", "votre", "def"]), rng.choice(["sg", "pl"]), adj=0.2, adjs=LEX.adj_world)
    v = pick(rng, LEX.v_thing)
    r = rng.randrange(4)
    if r == 0:
        return sentence(f"{v.imp} {thing}{comp(rng, 0.5)}")
    if r == 1:
        return sentence(f"avant de {v.inf} {thing}, {rng.choice(['priez', 'faites le signe de croix', 'remerciez Dieu', 'dites une prière', 'bénissez le Seigneur', 'confiez-vous à mon Fils'])}")
    if r == 2:
        return sentence(f"{pick(rng, LEX.god)} {v.s3} {thing}{comp(rng, 0.6)}")
    return sentence(f"que {pick(rng, LEX.god)} {v.subj} {thing}{comp(rng, 0.6)}")


def t_past(rng, ctx):
    r = rng.randrange(4)
    g = pick(rng, LEX.god)
    if r == 0:
        v = pick(rng, LEX.v_people)
        return sentence(f"{g} a {v.pp} {people(rng, v.prep)}{comp(rng, 0.5)}")
    if r == 1:
        v = pick(rng, LEX.v_spirit)
        return sentence(f"vous avez {v.pp} {good(rng, adj=0.3).text} ; {lower_first(t_imperative(rng, ctx))[:-1]}")
    if r == 2:
        v = pick(rng, LEX.v_thing)
        return sentence(f"{g} a {v.pp} {np(rng, LEX.things, 'votre', rng.choice(['sg', 'pl']))}{comp(rng, 0.5)}")
    v = pick(rng, LEX.v_intr)
    return sentence(f"les anges et les saints {v.p3} avec vous{comp(rng, 0.7)}")


def t_bible(rng, ctx):
    fig = pick(rng, LEX.figures)
    r = rng.randrange(4)
    if r == 0:
        return sentence(f"comme {fig}, {lower_first(t_imperative(rng, ctx))[:-1]}")
    if r == 1:
        return sentence(f"souvenez-vous de ce que mon Fils a fait {pick(rng, LEX.scenes)}, et {lower_first(t_imperative(rng, ctx))[:-1]}")
    if r == 2:
        return sentence(f"{pick(rng, LEX.scenes)}, mon Fils a {pick(rng, LEX.v_people).pp} {people(rng)} ; il veut aussi vous {pick(rng, LEX.v_spirit).inf.replace(' ', ' ')} {good(rng).text}"
                        .replace("a pardonné les", "a pardonné aux").replace("a obéi les", "a servi les").replace("a souri les", "a souri aux"))
    return sentence(f"lisez l'histoire de {fig} et {rng.choice(['apprenez', 'découvrez', 'méditez', 'voyez'])} comment Dieu {pick(rng, LEX.v_people).s3.replace('pardonne', 'relève').replace('obéit', 'guide').replace('sourit', 'console')} ceux qui le cherchent")


def series(parts):
    return ", ".join(parts[:-1]) + " et " + parts[-1]


def distinct(rng, make, n):
    out = []
    while len(out) < n:
        x = make()
        if x not in out:
            out.append(x)
    return out


def t_list(rng, ctx):
    n = rng.choice([3, 3, 4])
    r = rng.randrange(5)
    if r == 0:
        things = distinct(rng, lambda: np(rng, rng.choice([LEX.things, LEX.place]), "votre", rng.choice(["sg", "pl"]), adj=0.3, adjs=LEX.adj_world).text, n)
        return sentence(f"je bénis {series(things)}{comp(rng, 0.3)}")
    if r == 1:
        nat = distinct(rng, lambda: np(rng, LEX.nature, "def", rng.choice(["sg", "pl"]), adj=0.25, adjs=LEX.adj_world).text, n)
        return sentence(f"{rng.choice(['louez le Créateur pour', 'remerciez Dieu pour', 'voyez la bonté de Dieu dans', 'contemplez'])} {series(nat)}")
    if r == 2:
        who = distinct(rng, lambda: people(rng), n)
        return sentence(f"priez pour {series(who)}")
    if r == 3:
        gifts = distinct(rng, lambda: np(rng, LEX.virtue, "def", adj=0.3).text, n)
        return sentence(f"que {series(gifts)} {rng.choice(['habitent', 'remplissent', 'gardent', 'éclairent', 'guident'])} {np(rng, LEX.inner, 'votre', 'pl').text}")
    gifts = distinct(rng, lambda: pick(rng, LEX.avec), n)
    v = pick(rng, LEX.v_intr)
    return sentence(f"{v.imp} avec {series(gifts)}")


def t_peace(rng, ctx):
    r = rng.randrange(6)
    if r == 0:
        return sentence(f"priez pour la paix {pick(rng, LEX.lands)}{comp(rng, 0.4)}")
    if r == 1:
        return sentence(f"je vous donne ma paix{comp(rng, 0.9)}")
    if r == 2:
        return sentence(f"que la paix de mon Fils {pick(rng, LEX.v_spirit).subj} {np(rng, LEX.inner, 'votre', rng.choice(['sg', 'pl'])).text}{comp(rng, 0.4)}")
    if r == 3:
        return sentence(f"la paix commence dans {np(rng, LEX.inner, 'votre', 'pl').text}, {rng.choice(['petits enfants', 'puis elle gagne le monde', 'et non dans les projets des puissants', 'là où vous pardonnez'])}")
    if r == 4:
        return sentence(f"soyez des {pick(rng, LEX.roles)} de paix {rng.choice(['là où vous vivez', 'dans vos familles', pick(rng, LEX.lands), 'parmi les hommes'])}{comp(rng, 0.3)}")
    return sentence(f"la paix de Dieu est {np(rng, LEX.image, 'indef', adj=0.4).text} pour {people(rng)}")


TEMPLATES = [(t_peace, 9), (t_list, 8), (t_things, 6), (t_past, 5), (t_bible, 4), (t_invite, 14), (t_imperative, 14), (t_pray_for, 9), (t_wish, 9), (t_is, 6), (t_god, 8),
             (t_mother, 8), (t_simile, 3), (t_season, 4), (t_era, 5), (t_saint, 4), (t_home, 4),
             (t_devotion, 4), (t_question, 2), (t_fear, 5), (t_nature, 5), (t_time, 3), (t_short, 3)]


def any_sentence(rng, ctx):
    fns, weights = zip(*TEMPLATES)
    return rng.choices(fns, weights)[0](rng, ctx)


def closing(rng, ctx):
    r = rng.randrange(7)
    if r == 0:
        return sentence("merci d'avoir répondu à mon appel" + rng.choice(
            ["", comp(rng, 1), f" en ce temps de {pick(rng, LEX.virtue).word}", " et d'avoir ouvert vos cœurs",
             f" avec tant de {pick(rng, LEX.virtue).word}"]), rng.choice([".", ".", "!"]))
    if r == 1:
        return sentence(f"je vous bénis{rng.choice([' tous', ' de ma bénédiction maternelle', ' de ma bénédiction', ''])}{comp(rng, 0.8)}")
    if r == 2:
        return sentence(f"je suis avec vous{comp(rng, 0.9)} et je vous bénis")
    if r == 3:
        return sentence(f"merci {np(rng, LEX.virtue, 'votre', prep='de', adj=0.2).text}{comp(rng, 0.5)}")
    if r == 4:
        return sentence(f"merci pour {rng.choice(['chaque prière', 'vos prières', 'vos sacrifices', 'chaque pas', 'votre présence'])}{comp(rng, 0.9)}")
    if r == 5:
        return sentence(f"je vous laisse {np(rng, LEX.virtue, 'def', adj=0.2).text} de mon Fils")
    return sentence(f"je vous {rng.choice(['confie', 'offre', 'présente', 'porte'])} tous à mon Fils{comp(rng, 0.8)}")


# Notes between the year lines and the messages.
NOTE_WHEN = ["le soir", "le jeudi soir", "chaque vendredi", "en fin d'après-midi", "après le chapelet"]
NOTE_WHERE = ["dans la petite église", "sur la colline", "au presbytère", "dans une maison du village",
              "en plein air", "dans la chapelle du hameau"]
NOTE_HOW = ["pendant la prière du soir", "au cours des veillées", "lors des rencontres du groupe de prière",
            "pendant le chapelet", "au cours de la messe du soir"]
NOTE_KEPT = ["tels qu'ils ont été recueillis", "sans correction", "dans leur forme première",
             "tels qu'ils furent lus", "d'après les carnets du groupe de prière"]
NOTE_WHO = ["nombreux", "de toute l'Europe", "de loin", "par milliers", "malgré le froid", "à pied"]
NOTE_WHEN2 = ["pour les grandes fêtes", "au printemps", "pendant l'été", "le dimanche", "dès l'aube"]
NOTE_GIVEN = ["à l'occasion des fêtes", "pendant la neuvaine", "au cours d'une veillée",
              "lors de la fête patronale", "pendant une nuit de prière"]
NOTE_DATED = ["chaque message a été reçu", "le message fut lu à l'assemblée", "le message fut transmis"]


def note_sentence(rng, year):
    things, _ = era_of(year)
    c = rng.choice
    r = rng.randrange(8)
    if r == 0:
        return sentence(f"en {year}, les rencontres de prière avaient lieu {c(NOTE_WHEN)} {c(NOTE_WHERE)}")
    if r == 1:
        return sentence(f"les messages de cette année ont été transmis {c(NOTE_HOW)}")
    if r == 2:
        return sentence(f"durant cette période, on priait beaucoup pour {c(things)}")
    if r == 3:
        return sentence(f"les textes de {year} sont reproduits {c(NOTE_KEPT)}")
    if r == 4:
        return sentence(f"les pèlerins venaient {c(NOTE_WHO)} {c(NOTE_WHEN2)}")
    if r == 5:
        return sentence(f"certains messages furent donnés {c(NOTE_GIVEN)}")
    if r == 6:
        return sentence(f"les dates indiquent le jour où {c(NOTE_DATED)}")
    return sentence(f"le message annuel est placé à sa date, parmi les autres messages de {year}")


# ---------------------------------------------------------------------------------------------
# Composing the messages to planned lengths.
# ---------------------------------------------------------------------------------------------
FILL_TEMPLATES = [(f, w) for f, w in TEMPLATES if f is not t_season]  # kept for other messages of the year


def fill_sentence(rng, ctx):
    fns, weights = zip(*FILL_TEMPLATES)
    return rng.choices(fns, weights)[0](rng, ctx)


class Composer:
    """Writes sentences to measure; keeps every sentence rare and collects spare ones by length."""

    def __init__(self, rng):
        self.rng = rng
        self.used = collections.Counter()
        self.spare = {}  # year -> length -> sentences made but not used yet
        self.openings = set()  # first words of the sentences of the message being written

    def usable(self, s):
        return self.used[s] < MAX_SENTENCE_USES // 2 and opening(s) not in self.openings

    def use(self, s):
        self.used[s] += 1
        self.openings.add(opening(s))
        return s

    def fresh(self, gen, ctx, longest=10_000):
        """A sentence from gen that has been used less than MAX_SENTENCE_USES // 2 times."""
        s = None
        for _ in range(200):
            s = gen(self.rng, ctx)
            if len(s) <= longest and self.usable(s):
                break
        return self.use(s)

    def exact(self, length, ctx, tries=400):
        """A sentence of exactly length characters if one turns up, else the closest one."""
        pool = self.spare.setdefault(ctx["year"], {})
        waiting = pool.get(length, [])
        for i in range(len(waiting) - 1, -1, -1):
            if self.usable(waiting[i]):
                return self.use(waiting.pop(i))
        best = None
        for _ in range(tries):
            s = fill_sentence(self.rng, ctx)
            if not self.usable(s):
                continue
            if len(s) == length:
                best = s
                break
            pool.setdefault(len(s), []).append(s)
            if best is None or abs(len(s) - length) < abs(len(best) - length):
                best = s
        return self.use(best)

    def message_body(self, length, ctx):
        """The words between the quotes: an address, sentences, and a closing."""
        rng = self.rng
        self.openings = set()
        address = pick(rng, LEX.addresses)
        if length < 140:  # a short message: the address and one sentence
            return address + ", " + lower_first(self.exact(length - len(address) - 2, ctx))
        first = address + ", " + lower_first(self.fresh(rng.choice([t_invite, any_sentence]), ctx, length - 90))
        close = self.fresh(closing, ctx) if length >= 200 else ""
        parts = [first]
        left = length - len(first) - (len(close) + 1 if close else 0)
        while left > 110:
            s = self.fresh(any_sentence, ctx, left - 40)
            parts.append(s)
            left -= len(s) + 1
        parts.append(self.exact(left - 1, ctx))
        return " ".join(parts + ([close] if close else []))

    def message(self, date_text, target, ctx):
        return date_text + ' "' + self.message_body(target - len(date_text) - 3, ctx) + '"'

    def note(self, target, year):
        parts = []
        while len(" ".join(parts)) < target - 40:
            parts.append(self.fresh(lambda rng, ctx: note_sentence(rng, year), None))
        return " ".join(parts)


def opening(s):
    return " ".join(s.split()[:4])


def swap_spaces(text, char, count, rng):
    """Replace count sentence-separating spaces inside the quotes by char."""
    start = text.index('"')
    spots = [m.start() + 1 for m in re.finditer(r"[.!] ", text) if m.start() > start]
    for pos in rng.sample(spots, count):
        text = text[:pos] + char + text[pos + 1:]
    return text


def build():
    global LEX
    LEX = Lexicon()
    rng = random.Random(SEED)
    composer = Composer(rng)
    counts = [round(8 + 0.483 * i) for i in range(len(YEARS))]
    i = 0
    while sum(counts) != PARAGRAPHS:  # settle rounding on the last ten years
        counts[-1 - i % 10] += 1 if sum(counts) < PARAGRAPHS else -1
        i += 1
    note_years = {1984, *rng.sample(YEARS[1:], 11)}
    annual_years = rng.sample(YEARS[3:], 9)
    paras = []  # dicts: year, kind, date_text, target, text
    for year, n in zip(YEARS, counts):
        if year in note_years:
            paras.append({"year": year, "kind": "note", "target": rng.randint(90, 300)})
            n -= 1
        first = datetime.date(year, 1, 1).toordinal()
        last = datetime.date(year, 12, 31).toordinal()
        days = set(rng.sample(range(first, last + 1), n))
        christmas = datetime.date(year, 12, 25).toordinal()
        if year in annual_years and christmas not in days:
            days.remove(max(days))
            days.add(christmas)
        for day in sorted(days):
            d = datetime.date.fromordinal(day)
            date_text = f"{d.day} {MONTHS[d.month - 1]} {year}"
            if year in annual_years and day == christmas:
                date_text += " Annual" if year in annual_years[:2] else " Message annuelle"
            elif rng.random() < 0.1:
                date_text += "."
            r = rng.random()
            target = (rng.randint(45, 79) if r < 0.05 else rng.randint(80, 199) if r < 0.09
                      else rng.randint(200, 400) if r < 0.62 else 400 + int(rng.random() ** 1.4 * 1400))
            paras.append({"year": year, "month": d.month, "kind": "msg", "date_text": date_text, "target": target})
    assert len(paras) == PARAGRAPHS
    msgs = [p for p in paras if p["kind"] == "msg" and "nnu" not in p["date_text"]]
    longest, absorber = rng.sample([p for p in msgs if p["year"] >= 1995 and p["target"] > 400], 2)
    longest["target"] = LONGEST
    pads = rng.sample([p for p in paras if p not in (longest, absorber)], PADDED_LINES)
    for p in pads:
        p["pad"] = rng.choice([(1, 0), (2, 0), (0, 1), (0, 2), (1, 1)])
    lines = len(YEARS) + 2 * PARAGRAPHS + len(YEARS) - 1 + DOUBLE_BLANKS
    fixed_bytes = 4 * len(YEARS) + 2 * (lines - 1) + SPACE_SEPARATORS + 1 + sum(sum(p["pad"]) for p in pads)
    need = TARGET_BYTES - fixed_bytes  # characters left for the paragraph texts
    longs = [p for p in paras if p["target"] > 400 and p is not longest]
    for _ in range(3):  # scale the long paragraphs so the planned total fits
        rest = sum(p["target"] for p in paras) - sum(p["target"] for p in longs)
        factor = (need - rest) / sum(p["target"] for p in longs)
        for p in longs:
            p["target"] = max(401, min(1850, round(p["target"] * factor)))
    for p in paras:
        if p is absorber:
            continue  # written last, to whatever length the total needs
        if p["kind"] == "note":
            p["text"] = composer.note(p["target"], p["year"])
        else:
            while True:  # the longest paragraph must come out exact
                p["text"] = composer.message(p["date_text"], p["target"], p)
                if p is not longest or len(p["text"]) == p["target"]:
                    break
    target = need - sum(len(q["text"]) for q in paras if q is not absorber)
    assert 400 < target < LONGEST - 20, target
    absorber["text"] = ""
    while len(absorber["text"]) != target:
        absorber["text"] = composer.message(absorber["date_text"], target, absorber)
    plain = [p for p in msgs if p not in (longest, absorber) and "pad" not in p]
    lf_para = rng.choice([p for p in plain if len(p["text"]) > 600])
    lf_para["text"] = swap_spaces(lf_para["text"], "\n", LONE_LFS, rng)
    for p in rng.sample([p for p in plain if p is not lf_para and len(p["text"]) > 150], TAB_LINES):
        p["text"] = swap_spaces(p["text"], "\t", 1, rng)
    for p in pads:
        p["text"] = " " * p["pad"][0] + p["text"] + " " * p["pad"][1]

    # Separators: one before every paragraph and one before every year line but the first.
    out, seps = [], []
    for year in YEARS:
        if out:
            seps.append(len(out)); out.append("")
        out.append(str(year))
        for p in (q for q in paras if q["year"] == year):
            seps.append(len(out)); out.append("")
            out.append(p["text"])
    between = [s for s in seps if out[s - 1] and not out[s - 1].isdigit()]
    doubles = set(rng.sample(between, DOUBLE_BLANKS))
    for s in rng.sample([s for s in seps if s not in doubles], SPACE_SEPARATORS):
        out[s] = " "
    for s in sorted(doubles, reverse=True):
        out.insert(s, "")
    return ("\r\n".join(out) + "\x00").encode("cp1252")


WORD = re.compile(r"[a-zà-öø-ÿœ]+")  # a word form: a run of letters, apostrophes and hyphens apart


def verify(data):
    bad = []
    def check(ok, what):
        if not ok:
            bad.append(what)
    check(data.endswith(b'"\x00') and data.count(b"\x00") == 1, "ends with a quote and the only NUL byte")
    check(len(re.findall(rb"(?<!\r)\n", data)) == LONE_LFS, f"exactly {LONE_LFS} lone LF bytes")
    check(not re.search(rb"\r(?!\n)", data), "no lone CR byte")
    text = data.decode("cp1252")
    check(len(text) == len(data), "one byte per character")
    check(not re.search(r"[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]", text), "no other control characters")
    lines = text[:-1].split("\r\n")
    check(345_000 <= len(data) <= 356_000, "size between 345,000 and 356,000 bytes")
    check(1400 <= len(lines) <= 1440, "between 1,400 and 1,440 lines")
    years = [l for l in lines if re.fullmatch(r"\d{4}", l)]
    check(lines[0] == "1984" and years == [str(y) for y in YEARS], "year lines 1984..2022 in order, first line 1984")
    check(all(len(l.strip(" ")) != 4 or l in years for l in lines), "only year lines are four characters long")
    blanks = [l for l in lines if l.strip(" ") == ""]
    check(blanks.count(" ") == SPACE_SEPARATORS and blanks.count("") == len(blanks) - SPACE_SEPARATORS,
          f"blank lines are empty except {SPACE_SEPARATORS} holding one space")
    runs, run = [], 0
    for i, l in enumerate(lines):
        if l.strip(" ") == "":
            run += 1
        else:
            if i:
                runs.append(run)
            run = 0
    check(run == 0 and runs.count(2) == DOUBLE_BLANKS and runs.count(1) == len(runs) - DOUBLE_BLANKS,
          f"one blank line between text lines, two in exactly {DOUBLE_BLANKS} places")
    paras = [l for l in lines if l.strip(" ") and l not in years]
    check(10 <= sum(l != l.strip(" ") for l in paras) <= 20, "10 to 20 lines with leading or trailing spaces")
    check(sum("\t" in l for l in lines) == TAB_LINES, f"exactly {TAB_LINES} lines with TAB characters")
    lf_lines = [l for l in lines if "\n" in l]
    check(len(lf_lines) == 1 and lf_lines[0].count("\n") == LONE_LFS, "all lone LFs inside one paragraph")
    date_re = re.compile(r'(\d{1,2}) (' + "|".join(MONTHS) + r') (\d{4})(\.| Message annuelle| Annual)? "([^"]*)"')
    year, last, kinds = None, None, []
    for l in lines:
        if l in years:
            year, last = int(l), None
            continue
        p = l.strip(" ")
        if not p:
            continue
        m = date_re.fullmatch(p)
        if m is None:
            check(not p[0].isdigit() and '"' not in p, f"paragraph is a message or a note: {p[:40]!r}")
            kinds.append("note")
            continue
        kinds.append(m.group(4) or "date")
        try:
            d = datetime.date(int(m.group(3)), MONTHS.index(m.group(2)) + 1, int(m.group(1)))
        except ValueError:
            d = None
        check(d is not None and d.year == year, f"valid date within its year: {p[:30]!r}")
        check(d is None or last is None or d > last, f"dates increase within the year: {p[:30]!r}")
        last = d or last
    check(kinds[0] == "note" and kinds.count("note") >= 5, "introductory notes, the first right after 1984")
    check(kinds.count(".") >= 5 and kinds.count(" Message annuelle") >= 3 and 1 <= kinds.count(" Annual") <= 2,
          "dates with a period, annual messages, one or two marked Annual")
    sizes = [len(p.strip(" ")) for p in paras]
    check(1900 <= max(sizes) <= 1979 and sizes.count(max(sizes)) == 1, "one longest paragraph of 1,900..1,979 chars")
    check(sum(200 <= s <= 400 for s in sizes) > len(sizes) / 2, "most paragraphs hold 200..400 characters")
    check(sum(s < 80 for s in sizes) >= 10 and sum(s > 1000 for s in sizes) >= 10, "some short and some long paragraphs")
    # The vocabulary: many distinct words, a long tail of rare ones, no sentence worn out.
    bodies = [p.split('"')[1] if '"' in p else p for p in (l.strip(" ") for l in paras)]
    per_para = [set(re.findall(WORD, b.lower())) for b in paras]
    spread = collections.Counter(w for ws in per_para for w in ws)
    rare = sum(1 <= n <= 3 for n in spread.values())
    check(len(spread) >= MIN_DISTINCT_WORDS, f"at least {MIN_DISTINCT_WORDS} distinct words ({len(spread)})")
    check(rare >= MIN_RARE_WORDS, f"at least {MIN_RARE_WORDS} words found in one to three paragraphs ({rare})")
    sentences = collections.Counter(s for b in bodies for s in re.split(r"(?<=[.!?])\s+", b.strip()) if s)
    top, uses = sentences.most_common(1)[0]
    check(uses <= MAX_SENTENCE_USES, f"no sentence used more than {MAX_SENTENCE_USES} times ({uses}: {top[:40]!r})")
    paix = sum("paix" in b.lower() for b in paras)
    check(paix >= MIN_PAIX, f"at least {MIN_PAIX} paragraphs hold 'paix' ({paix})")
    figures = {"distinct words": len(spread), "words in 1-3 paragraphs": rare, "most used sentence": uses,
               "paragraphs with 'paix'": paix}
    return bad, lines, paras, sizes, figures




def main():
    args = sys.argv[1:]
    check_only = args == ["--check"]
    out = Path(args[1]) if len(args) == 2 and args[0] == "--out" else OUT
    if args and not check_only and out is OUT:
        sys.exit(__doc__)
    data = build()
    bad, lines, paras, sizes, figures = verify(data)
    print(f"{out.name}: {len(data)} bytes, {len(lines)} lines, {len(paras)} paragraphs, "
          f"longest paragraph {max(sizes)} characters; "
          + ", ".join(f"{k} {v}" for k, v in figures.items()))
    for what in bad:
        print("FAILED:", what, file=sys.stderr)
    if bad:
        return 1
    if check_only:
        if OUT.read_bytes() != data:
            print(f"FAILED: {OUT} is not what this script makes; run it to rewrite the file", file=sys.stderr)
            return 1
        return 0
    out.parent.mkdir(parents=True, exist_ok=True)
    tmp = out.with_name(out.name + ".tmp")
    tmp.write_bytes(data)  # whole file first, then the rename
    tmp.replace(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
