#include "integrator/envelope/ZarfTablosu.h"

namespace kf::integrator::zarf {

namespace {

// The Digital Planet invoice envelope, every element type once, in the notation
// of BindingSchema.h. Wire names are the integrator's own, "ReceipentInfo"
// included. The envelope lies in no namespace; the one attribute is the
// country's IdentificationCode.
constexpr const char* kZarfTablosu = R"(
# The document and the invoice
Invoices: Version Invoice=Invoices_Invoice
Invoices_Invoice: ReceipentInfo=PartyType SenderInfo=PartyType BuyerCustomerParty=PartyType
  SellerSupplierParty=PartyType TaxRepresentativeParty=PartyType Delivery*=DeliveryType
  InvoiceInfo=Invoices_Invoice_InvoiceInfo InvoiceLines=Invoices_Invoice_InvoiceLines Taxes*=TaxTotalType
  InvoiceTotals=Invoices_Invoice_InvoiceTotals DocumentReference*=Invoices_Invoice_DocumentReference
  BillingReference*=Invoices_Invoice_BillingReference OrderReference=OrderReferenceType
  ExchangeRate*=Invoices_Invoice_ExchangeRate AllowanceCharge*=AllowanceChargeType
  Notes=Invoices_Invoice_Notes Options*=Invoices_Invoice_Options

# Parties and the value types the other families share
PartyType: Identifications=PartyType_Identifications IndustryClassificationCode PartyName Person=PersonType
  WebURL EndpointID Address=AddressType CommunicationChannels=CommunicationChannelsType
  PartyTaxScheme=PartyType_PartyTaxScheme PartyLegalEntity*=LegalEntityType AgentParty=PartyType
PartyType_Identifications [Identification*=IdentificationType]
IdentificationType: Attribute Value
PersonType: FirstName FamilyName Title MiddleName NameSuffix NationalityID FinancialAccount=FinancialAccountType
  IdentityDocumentReference=DocumentReferenceType
FinancialAccountType: ID CurrencyCode PaymentNote FinancialInstitutionBranch=BranchType
BranchType: Name FinancialInstitutionName
PartyType_PartyTaxScheme: Name TaxTypeCode
LegalEntityType: RegistrationName CompanyID RegistrationDate SoleProprietorshipIndicator(bool)
  CorporateStockAmount=AmountType FullyPaidSharesIndicator(bool) CorporateRegistrationScheme HeadOfficeParty=PartyType
AddressType: Country=AddressType_Country CityName CitySubdivisionName Room StreetName BlockName BuildingName
  BuildingNumber PostalZone Region District Postbox ID
AddressType_Country: @IdentificationCode
CommunicationChannelsType: Telephone Telefax ElectronicMail Note Others=CommunicationChannelsType_Others
CommunicationChannelsType_Others: ChannelCode Channel Value
DocumentReferenceType: Type ID IssueDate DocumentTypeCode DocumentType DocumentDescription*
  Attachment=DocumentReferenceType_Attachment ValidityPeriod=InvoicePeriodType IssuerParty=PartyType
DocumentReferenceType_Attachment: ExternalReferenceURI Format MimeCode EncodingCode CharacterSetCode URI FileName
  EmbeddedDocumentBinaryObject
InvoicePeriodType: StartDate StartTime EndDate EndTime DurationMeasure=DurationMeasureType Description
DurationMeasureType: Attribute Value
AmountType: Currency Amount

# Delivery, shipment and goods
QuantityType: UnitCode Quantity
MeasureType: UnitCode Value
PeriodType: StartDate StartTime EndDate EndTime DurationMeasure=MeasureType Description
AllowanceChargeType: ChargeIndicator(bool) AllowanceChargeReason MultiplierFactorNumeric SequenceNumeric
  ChargeAmount=AmountType BaseAmount=AmountType PerUnitAmount=AmountType
TemperatureType: AttributeID Measure=MeasureType Description*
DimensionType: AttributeID Measure Description* MinimumMeasure=MeasureType MaximumMeasure=MeasureType
DeliveryType: ID Quantity=QuantityType ActualDeliveryDate ActualDeliveryTime LatestDeliveryDate LatestDeliveryTime
  TrackingID DeliveryAddress=AddressType AlternativeDeliveryLocation=DeliveryType_AlternativeDeliveryLocation
  EstimatedDeliveryPeriod=PeriodType CarrierParty=PartyType DeliveryParty=PartyType Despatch=DespatchType
  DeliveryTerms*=DeliveryType_DeliveryTerms Shipment=ShipmentType
DeliveryType_AlternativeDeliveryLocation: ID Address=AddressType
DespatchType: ID ActualDespatchDate ActualDespatchTime Instructions DespatchAddress=AddressType
  DespatchParty=PartyType Contact=CommunicationChannelsType EstimatedDespatchPeriod=InvoicePeriodType
DeliveryType_DeliveryTerms: ID SpecialTerms Amount=AmountType
ShipmentType: ID HandlingCode HandlingInstructions GrossWeightMeasure=MeasureType NetWeightMeasure=MeasureType
  GrossVolumeMeasure=MeasureType NetVolumeMeasure=MeasureType TotalGoodsItemQuantity=QuantityType
  TotalTransportHandlingUnitQuantity=QuantityType InsuranceValueAmount=AmountType
  DeclaredCustomsValueAmount=AmountType DeclaredForCarriageValueAmount=AmountType
  DeclaredStatisticsValueAmount=AmountType FreeOnBoardValueAmount=AmountType SpecialInstructions*
  TransportHandlingUnit*=TransportHandlingUnitType ReturnAddress=AddressType
  FirstArrivalPortLocation=ShipmentType_FirstArrivalPortLocation LastExitPortLocation=ShipmentType_LastExitPortLocation
ShipmentType_FirstArrivalPortLocation: ID Address=AddressType
ShipmentType_LastExitPortLocation: ID Address=AddressType
TransportHandlingUnitType: ID TransportHandlingUnitTypeCode HandlingCode HandlingInstructions
  HazardousRiskIndicator(bool) TotalGoodsItemQuantity=QuantityType TotalPackageQuantity=QuantityType DamageRemarks*
  TraceID ActualPackage*=PackageType TransportEquipment*=TransportHandlingUnitType_TransportEquipment
  TransportMeans*=TransportMeansType HazardousGoodsTransit*=TransportHandlingUnitType_HazardousGoodsTransit
  MeasurementDimension*=TransportHandlingUnitType_MeasurementDimension MinimumTemperature=TemperatureType
  MaximumTemperature=TemperatureType FloorSpaceMeasurementDimension=DimensionType
  PalletSpaceMeasurementDimension=DimensionType ShipmentDocumentReference*=DocumentReferenceType
  CustomsDeclaration*=TransportHandlingUnitType_CustomsDeclaration
TransportHandlingUnitType_TransportEquipment: ID TransportEquipmentTypeCode Description
TransportHandlingUnitType_HazardousGoodsTransit: TransportEmergencyCardCode PackingCriteriaCode
  HazardousRegulationCode InhalationToxicityZoneCode TransportAuthorizationCode MaximumTemperature=TemperatureType
  MinimumTemperature=TemperatureType
TransportHandlingUnitType_MeasurementDimension: AttributeID Measure=MeasureType Description*
  MinimumMeasure=MeasureType MaximumMeasure=MeasureType
TransportHandlingUnitType_CustomsDeclaration: ID IssuerParty=PartyType
TransportMeansType: JourneyID RegistrationNationalityID RegistrationNationality* DirectionCode
  TransportMeansTypeCode TradeServiceCode Stowage=StowageType AirTransport=TransportMeansType_AirTransport
  RoadTransport=TransportMeansType_RoadTransport RailTransport=TransportMeansType_RailTransport
  MaritimeTransport=MaritimeTransportType OwnerParty=PartyType DriverParty=PartyType PassengerParty=PartyType
  ReportingParty=PartyType MeasurementDimension*=DimensionType
StowageType: LocationID Location* MeasurementDimension*=DimensionType
TransportMeansType_AirTransport: AircraftID
TransportMeansType_RoadTransport: LicensePlateID
TransportMeansType_RailTransport: TrainID RailCarID
MaritimeTransportType: VesselID VesselName RadioCallSignID ShipsRequirements* GrossTonnageMeasure=MeasureType
  NetTonnageMeasure=MeasureType RegistryCertificateDocumentReference=DocumentReferenceType
  RegistryPortLocation=MaritimeTransportType_RegistryPortLocation
MaritimeTransportType_RegistryPortLocation: ID Address=AddressType
PackageType: ID Quantity=QuantityType ReturnableMaterialIndicator(bool) PackageLevelCode PackagingTypeCode
  PackingMaterial* ContainedPackage*=PackageType GoodsItem*=GoodsItemType MeasurementDimension*=DimensionType
GoodsItemType: ID Description* HazardousRiskIndicator(bool) DeclaredCustomsValueAmount=AmountType
  DeclaredForCarriageValueAmount=AmountType DeclaredStatisticsValueAmount=AmountType
  FreeOnBoardValueAmount=AmountType InsuranceValueAmount=AmountType ValueAmount=AmountType
  GrossWeightMeasure=MeasureType NetWeightMeasure=MeasureType ChargeableWeightMeasure=MeasureType
  GrossVolumeMeasure=MeasureType NetVolumeMeasure=MeasureType Quantity=QuantityType RequiredCustomsID
  CustomsStatusCode CustomsTariffQuantity=QuantityType CustomsImportClassifiedIndicator(bool)
  ChargeableQuantity=QuantityType ReturnableQuantity=QuantityType TraceID Item*=ItemType
  FreightAllowanceCharge*=AllowanceChargeType Temperature*=TemperatureType OriginAddress=AddressType
  MeasurementDimension*=DimensionType
ItemType: Description Name Keyword BrandName ModelName BuyersItemIdentification SellersItemIdentification
  ManufacturersItemIdentification AdditionalItemIdentification* CommodityClassification*
  ItemInstance*=ItemType_ItemInstance
ItemType_ItemInstance: ProductTraceID ManufactureDate ManufactureTime BestBeforeDate RegistrationID SerialID
  AdditionalItemProperty*=ItemPropertyType LotIdentification=ItemType_ItemInstance_LotIdentification
ItemType_ItemInstance_LotIdentification: LotNumberID ExpiryDate AdditionalItemProperty*=ItemPropertyType
ItemPropertyType: ID Name NameCode TestMethod Value ValueQuantity ValueQualifier* ImportanceCode ListValue*
  UsabilityPeriod=InvoicePeriodType ItemPropertyGroup*=ItemPropertyType_ItemPropertyGroup
  RangeDimension=DimensionType ItemPropertyRange=ItemPropertyType_ItemPropertyRange
ItemPropertyType_ItemPropertyGroup: ID Name ImportanceCode
ItemPropertyType_ItemPropertyRange: MinimumValue MaximumValue

# Invoice information, lines, taxes, totals and references
Invoices_Invoice_InvoiceInfo: InvoiceID LineCount(uint) Scenario IssueDate IssueTime InvoiceTypeCode
  CopyIndicator(bool) UUID Currency*=Invoices_Invoice_InvoiceInfo_Currency AccountingCost
  InvoicePeriod=InvoicePeriodType PaymentMeans*=PaymentMeansType PaymentTerms=PaymentTermsType Alias SendingType
Invoices_Invoice_InvoiceInfo_Currency: Attribute Value
PaymentMeansType: PaymentMeansCode PaymentDueDate PaymentChannelCode InstructionNote
  PayerFinancialAccount=FinancialAccountType PayeeFinancialAccount=FinancialAccountType
PaymentTermsType: Note PenaltySurchargePercent PaymentTermsAmount=AmountType PenaltyAmount=AmountType
  PaymentDueDate SettlementPeriod=InvoicePeriodType
Invoices_Invoice_InvoiceLines [Line*=InvoiceLineType]
InvoiceLineType: ID(uint) Note* InvoicedQuantity=QuantityType LineExtensionAmount=AmountType
  OrderLineReference*=OrderLineReferenceType DespatchLineReference*=LineReferenceType
  ReceiptLineReference*=LineReferenceType Delivery*=DeliveryType AllowanceCharge*=InvoiceLineType_AllowanceCharge
  TaxTotal=TaxTotalType Item=ItemType Price=AmountType SubInvoiceLine*=InvoiceLineType
InvoiceLineType_AllowanceCharge < AllowanceChargeType
OrderLineReferenceType: LineID SalesOrderLineID UUID LineStatusCode(any) OrderReference=OrderReferenceType
OrderReferenceType: ID SalesOrderID IssueDate TypeCode Reference=DocumentReferenceType
LineReferenceType: LineID LineStatusCode DocumentReference=DocumentReferenceType
TaxTotalType: Withholding(bool) TaxAmount=AmountType TaxSubTotals*=TaxTotalType_TaxSubTotals
TaxTotalType_TaxSubTotals: TaxableAmount=AmountType TaxAmount=AmountType CalculationSequenceNumeric(uint)
  TransactionCurrencyTaxAmount=AmountType Percent BaseUnitMeasure=TaxTotalType_TaxSubTotals_BaseUnitMeasure
  PerUnitAmount=AmountType TaxCategory=TaxTotalType_TaxSubTotals_TaxCategory
TaxTotalType_TaxSubTotals_BaseUnitMeasure: UnitCode Value
TaxTotalType_TaxSubTotals_TaxCategory: Name TaxExemptionReason TaxExemptionReasonCode
  TaxScheme=TaxTotalType_TaxSubTotals_TaxCategory_TaxScheme
TaxTotalType_TaxSubTotals_TaxCategory_TaxScheme: Name TaxTypeCode
Invoices_Invoice_InvoiceTotals: LineExtensionAmount=AmountType TaxExclusiveAmount=AmountType
  TaxInclusiveAmount=AmountType AllowanceTotalAmount=AmountType ChargeTotalAmount=AmountType
  PayableRoundingAmount=AmountType PayableAmount=AmountType
Invoices_Invoice_DocumentReference: Type ID IssueDate DocumentTypeCode DocumentType DocumentDescription*
  ValidityPeriod=PeriodType IssuerParty=PartyType Attachment=Invoices_Invoice_DocumentReference_Attachment
Invoices_Invoice_DocumentReference_Attachment: ExternalReferenceURI Format MimeCode EncodingCode CharacterSetCode
  URI FileName EmbeddedDocumentBinaryObject
Invoices_Invoice_BillingReference: DocumentReference*=DocumentReferenceType
  BillingReferenceLine*=Invoices_Invoice_BillingReference_BillingReferenceLine
Invoices_Invoice_BillingReference_BillingReferenceLine: ID Amount=AmountType AllowanceCharge*=AllowanceChargeType
Invoices_Invoice_ExchangeRate: Type SourceCurrencyCode TargetCurrencyCode CalculationRate Date
Invoices_Invoice_Notes [Note*]
Invoices_Invoice_Options: OptionText OptionValue
)";

} // namespace

const xmlbind::Schema& zarfSemasi()
{
    static const xmlbind::Schema schema(
        {
            .name = QStringLiteral("DtpInvoice_V014_ZARF_2"),
            .rootName = QStringLiteral("Invoices"),
            .rootType = QStringLiteral("Invoices"),
            .rootInAnyNamespace = false,
            .prefixes = {},
            .textListType = QStringLiteral("String_List"),
            .readMakesAttribute = false,
        },
        kZarfTablosu);
    return schema;
}

} // namespace kf::integrator::zarf
