<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Form1</name>
    <message>
        <source>Click to calculate</source>
        <extracomment>Shown in the result field until it is clicked; it must fit the field on one line.</extracomment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The amount a loan or deposit starts from (the capital).</extracomment>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest Rate %</source>
        <extracomment>The yearly (nominal) interest rate, typed as a percentage.</extracomment>
        <translation>Taux d&apos;intérêt %</translation>
    </message>
    <message>
        <source>Time in Years</source>
        <extracomment>The term, in years.</extracomment>
        <translation>Durée en années</translation>
    </message>
    <message>
        <source>Interest   =</source>
        <extracomment>The result of simple interest: the interest earned or charged (an amount of money).</extracomment>
        <translation>Intérêts   =</translation>
    </message>
    <message>
        <source>Compoundings per Year</source>
        <extracomment>How many times a year the interest is added to the balance.</extracomment>
        <translation>Capitalisations par an</translation>
    </message>
    <message>
        <source>Balance   =</source>
        <extracomment>The result of compound interest: a deposit&apos;s final balance, principal and interest together (not what is owed on a loan).</extracomment>
        <translation>Valeur acquise   =</translation>
    </message>
    <message>
        <source>Total Compoundings</source>
        <extracomment>How many times a year the nominal rate is compounded.</extracomment>
        <translation>Capitalisations par an</translation>
    </message>
    <message>
        <source>Effective Rate   =</source>
        <extracomment>The result: the effective annual rate (annual percentage yield), a rate.</extracomment>
        <translation>Taux effectif   =</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <extracomment>The amount of the loan.</extracomment>
        <translation>Montant emprunté</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <extracomment>The number of monthly payments of the loan.</extracomment>
        <translation>Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Loan Payment   =</source>
        <extracomment>The result: the monthly payment (instalment) of the loan, interest and repayment together.</extracomment>
        <translation>Mensualité   =</translation>
    </message>
    <message>
        <source>Monthly Payment Amount</source>
        <extracomment>The loan&apos;s monthly payment (instalment).</extracomment>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Number of Payments Made</source>
        <extracomment>How many of the monthly payments have been made so far.</extracomment>
        <translation>Échéances déjà payées</translation>
    </message>
    <message>
        <source>Remaining Balance   =</source>
        <extracomment>The result: what is still owed on the loan (the outstanding principal).</extracomment>
        <translation>Capital restant dû   =</translation>
    </message>
    <message>
        <source>Simple Interest</source>
        <extracomment>Menu entry: interest on a principal at a yearly rate over a number of years, not compounded.</extracomment>
        <translation>Intérêts simples</translation>
    </message>
    <message>
        <source>Compound Interest</source>
        <extracomment>Menu entry: the balance of a deposit when the interest is compounded several times a year.</extracomment>
        <translation>Intérêts composés</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <extracomment>Menu entry: the effective annual rate of a nominal rate compounded several times a year.</extracomment>
        <translation>Taux effectif</translation>
    </message>
    <message>
        <source>Amortized Loan</source>
        <extracomment>Menu entry: the monthly payment of a loan repaid in equal instalments (an annuity loan).</extracomment>
        <translation>Prêt amortissable</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <extracomment>Menu entry: what is still owed on a loan after some of its monthly payments.</extracomment>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Aide de Tallimo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>À propos de Tallimo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Welcome to Tallimo</source>
        <translation>Bienvenue dans Tallimo</translation>
    </message>
    <message>
        <source>Financial calculating by Morvane. Click on a topic to get started.</source>
        <translation>Calcul financier par Morvane. Cliquez sur un sujet pour commencer.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Puts the result on the clipboard.</extracomment>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Simple Interest:</source>
        <translation>Intérêts simples&#xa0;:</translation>
    </message>
    <message>
        <source>Compound Interest:</source>
        <translation>Intérêts composés&#xa0;:</translation>
    </message>
    <message>
        <source>Effective Rate:</source>
        <translation>Taux effectif&#xa0;:</translation>
    </message>
    <message>
        <source>Amortized Loan:</source>
        <translation>Prêt amortissable&#xa0;:</translation>
    </message>
    <message>
        <source>Remaining Balance:</source>
        <translation>Capital restant dû&#xa0;:</translation>
    </message>
    <message>
        <source>Compoundings:</source>
        <extracomment>The number of times a year that interest is compounded.</extracomment>
        <translation>Capitalisations&#xa0;:</translation>
    </message>
    <message>
        <source>The interest charge of a loan.</source>
        <translation>Le coût des intérêts d&apos;un prêt.</translation>
    </message>
    <message>
        <source>Interest calculated on the initial principal and also on the accumulated interest of previous periods of a deposit or loan.</source>
        <translation>Intérêts calculés sur le capital initial et aussi sur les intérêts accumulés au cours des périodes précédentes d&apos;un placement ou d&apos;un prêt.</translation>
    </message>
    <message>
        <source>Interest rate on a loan restated from the nominal interest rate as an interest rate with annual compound interest payable in obligation.</source>
        <extracomment>The effective annual rate: the nominal rate restated as a rate compounded once a year.</extracomment>
        <translation>Taux d&apos;un prêt, converti du taux nominal en un taux équivalent à capitalisation annuelle.</translation>
    </message>
    <message>
        <source>A loan where the payments are applied first toward reducing the interest balance. Over time, a greater portion of  a payment goes toward the principal balance.</source>
        <extracomment>An annuity loan: equal payments, at first mostly interest and later mostly repayment of the principal. The English has two blanks between &quot;of&quot; and &quot;a&quot;; a translation needs none.</extracomment>
        <translation>Prêt à échéances constantes, qui remboursent d&apos;abord surtout les intérêts. Avec le temps, une part croissante de chaque échéance rembourse le capital.</translation>
    </message>
    <message>
        <source>The amount of the principal on a home loan that has not yet been paid.</source>
        <extracomment>What is still owed on a loan (the outstanding principal).</extracomment>
        <translation>La part du capital d&apos;un prêt immobilier qui n&apos;a pas encore été remboursée.</translation>
    </message>
    <message>
        <source>Number of times per year the interest rate is applied to the balance.</source>
        <translation>Nombre de fois par an où le taux d&apos;intérêt est appliqué au solde.</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Aide de Tallimo</translation>
    </message>
    <message>
        <source>Tallimo  Help</source>
        <extracomment>The window&apos;s title, over its banner: the product&apos;s name, two blanks and &quot;Help&quot;.</extracomment>
        <translation>Tallimo  Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What assistive technology calls the &quot;X&quot; that closes the window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <extracomment>Held down, the arrow brings the lower part of the glossary into view.</extracomment>
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <source>Follow these 3 easy steps</source>
        <translation>Suivez ces 3 étapes simples</translation>
    </message>
    <message>
        <source>1. Click on a topic. 2. Enter data. 3. Click to calculate.</source>
        <translation>1. Cliquez sur un sujet. 2. Saisissez les données. 3. Cliquez pour calculer.</translation>
    </message>
</context>
<context>
    <name>Invalid</name>
    <message>
        <source>Error:   Invalid Entry</source>
        <extracomment>What a failed calculation shows: the numbers typed cannot be calculated with. One short line; the three blanks after the colon are kept.</extracomment>
        <translation>Saisie non valide</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button: closes the window and empties the main window&apos;s fields.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WindowDrag</name>
    <message>
        <source>Move window</source>
        <translation>Déplacer la fenêtre</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright %1 2026 Morvane. All rights reserved. Tallimo is provided as is, without warranty of any kind.</source>
        <extracomment>%1 is the copyright sign.</extracomment>
        <translation>Copyright %1 2026 Morvane. Tous droits réservés. Tallimo est fourni tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>À propos de Tallimo</translation>
    </message>
    <message>
        <source>Tallimo logo</source>
        <translation>Logo de Tallimo</translation>
    </message>
    <message>
        <source>Financial calculating software by Morvane</source>
        <translation>Logiciel de calcul financier de Morvane</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The tool tip of the &quot;X&quot; that closes the window.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
