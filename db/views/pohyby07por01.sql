SET NAMES utf8mb4;

-- Report of changes as it is sent: the lines of pohyby06por01 numbered by Poradie into
-- riadok (1..n), the sheet (list) of formularecehz.RiadkovHlasenia lines and the line on the
-- sheet (cislo_riadku). With every line come the header values: datum, today with day,
-- month and year at characters 1-3, 5-7 and 9-12 ("dd. mm. yyyy"); kod, the running number
-- of this report of the farm (one more than the reports of the farm already in hlaszmien);
-- ICO_RC, the holder's IČO. DatumUdalosti is the event date as a date, for the printed list.
-- No lines when irpar names no own farm.
--
-- The numbering ranks only Poradie (unique in pohyby06por01) and is joined back by it, and the
-- header values are one-row subqueries the server evaluates once: the wide lines are sorted
-- once, for the final order, and never staged in a temporary table of their own.
CREATE OR REPLACE VIEW pohyby07por01 AS
SELECT o.id_pohybu, o.Farma_id, o.vlastnik_id, o.REG_CISLO, o.STAT, o.REG_CISLO_ZV, o.UDALOST, o.TypUdalosti,
       o.PreHlasenie, o.EU, o.DATUM_UD, o.STAT_MATKA, o.REG_CISLO_MATKA, o.STAT_OTEC, o.REG_CISLO_OTEC,
       o.PLEMENO_1, o.PLEMENO_2, o.PLEMENO_3, o.PLEMENO_4, o.KRV, o.DruhProd, o.Poradie,
       n.riadok,
       (n.riadok - 1) DIV (SELECT RiadkovHlasenia FROM formularecehz) + 1 AS list,
       (n.riadok - 1) MOD (SELECT RiadkovHlasenia FROM formularecehz) + 1 AS cislo_riadku,
       DATE_FORMAT(CURDATE(), '%d. %m. %Y') AS datum,
       (SELECT 1 + COUNT(DISTINCT z.KOD) FROM hlaszmien z
        WHERE z.Farma_id = (SELECT f.Farma_ID FROM (SELECT CisFarmy FROM irpar LIMIT 1) i
                            JOIN FarlLic f ON f.CisFarmy = i.CisFarmy)) AS kod,
       (SELECT f.DrICO FROM (SELECT CisFarmy FROM irpar LIMIT 1) i JOIN FarlLic f ON f.CisFarmy = i.CisFarmy) AS ICO_RC,
       STR_TO_DATE(o.DATUM_UD, '%d      %m      %y') AS DatumUdalosti
FROM pohyby06por01 o
JOIN (SELECT Poradie, ROW_NUMBER() OVER (ORDER BY Poradie) AS riadok FROM pohyby06por01) n ON n.Poradie = o.Poradie
WHERE EXISTS (SELECT 1 FROM (SELECT CisFarmy FROM irpar LIMIT 1) i JOIN FarlLic f ON f.CisFarmy = i.CisFarmy)
ORDER BY o.Poradie;
